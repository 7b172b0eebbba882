#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace scrapline {

// Raises the gun to an enemy who stands farther back. It turns the joints' resting angle, so recoil plays on top.
class SoldierAim : public Component {
public:
    std::vector<Handle<SceneObject>> arms;

private:
    void Update() override;
    [[nodiscard]] float DegreesTo(const SceneObject& target) const;

    float _degrees = 0.0F;
};

}  // namespace scrapline
