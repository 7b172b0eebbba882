#pragma once

#include "data/Enums.h"
#include "platform/engine/Component.h"

namespace scrapline {

class Animator;

// A bought companion, which shoots the enemy in front at a steady pace for a share of the soldier's damage.
class CompanionController : public Component {
public:
    // Shows and starts it, or puts it away: it is there once it is bought, except while the map is open.
    void Setup();
    // A companion that is already shooting keeps its rhythm.
    void StartShooting();

    // Events of the shooting clip.
    void Shoot();
    void ShootingDone();

    CompanionType companionType = CompanionType::Drone;
    Required<Animator> animator{this, "animator"};

private:
    Routine KeepShooting();

    RoutineHandle _shooting;
};

}  // namespace scrapline
