#pragma once

#include "platform/engine/Component.h"

namespace scrapline {

// Keeps a fight busy for as long as it is left to: ten taps a second at waves of three, with the drone, the quests and
// a stream of coins. Whatever the save holds, the soldier never falls and an enemy lasts about a second.
class Brawler : public Component {
public:
    // Whether the fight's scene is up and an enemy is there to be shot at.
    [[nodiscard]] static bool CanFight();

    // Opens every level and feature, and fights on the given level.
    static void GoToLevel(int level);
    [[nodiscard]] static int LevelCount();

private:
    void Start() override;
    Routine Fight();
};

}  // namespace scrapline
