#pragma once

#include <cstdint>

#include "pacing/Diary.h"
#include "pacing/Hands.h"
#include "pacing/Plan.h"
#include "pacing/Shopper.h"

namespace scrapline {

// A sensible player, who plays in sittings and uses all that is free, but no ads, skipits or purchases. It reads the
// game's state to decide, and changes it only by touching the screen.
class Bot {
public:
    Bot(Driver& driver, const Plan& plan, std::uint64_t seed, Diary& diary);

    // From a new game to the first kill on the plan's last level. Throws DriveError when it is stuck.
    void Play();

private:
    void FollowTutorial();
    [[nodiscard]] bool IsDone() const;
    [[nodiscard]] bool IsResetDue() const;

    void Move();
    void ReturnToTheFight();
    // These say whether there was anything to do.
    bool EndSitting();
    bool TakePowerUp();
    bool ClaimStreak();
    bool RunErrand();
    bool GoShopping();

    void CheckCourse();
    void BeginRun();
    void TakeNotes();

    Hands _hands;
    Shopper _shopper;
    const Plan& _plan;
    Diary& _diary;
    double _sittingBegan = 0.0;
    double _nextShopping = 0.0;
    double _skipits = 0.0;
    std::int64_t _killsNoted = 0;
    bool _wasDefeated = false;
};

}  // namespace scrapline
