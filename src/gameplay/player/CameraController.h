#pragma once

#include "core/events/EventSubscriptions.h"
#include "platform/engine/Component.h"

namespace scrapline {

class Animator;

// Keeps the fight in view above the upgrade dialog while that is open.
class CameraController : public Component {
public:
    Required<Animator> animator{this, "animator"};

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnUpgradeOpen();
    void OnUpgradeClose();

    EventSubscriptions _events{this};
};

}  // namespace scrapline
