#pragma once

#include "core/popups/UITransient.h"

namespace scrapline {

// The chainsaw that lies ready for a few seconds. It announces either that it was picked up or that it went unused.
class ChainsawController : public UITransient {
public:
    void Show();
    void Activate();
    void Hide() override;

    Required<SceneObject> objectChainsaw{this, "objectChainsaw"};
    Required<SceneObject> objectCollected{this, "objectCollected"};

private:
    void Update() override;

    bool _activated = false;
    bool _countdownActive = false;
    float _timer = 0.0F;
};

}  // namespace scrapline
