#pragma once

#include <string_view>

#include "drive/Driver.h"

namespace scrapline {

// Works the screen at a person's pace, and keeps the clock of active play.
class Hands {
public:
    static constexpr int TapsPerSecond = 4;

    explicit Hands(Driver& driver) : driver(driver) {}

    [[nodiscard]] double SecondsPlayed() const { return driver.device.secondsPassed - _secondsAway; }
    void StayAway(double seconds);

    // One tap of a steady run.
    void Tap(Vec2 position);
    void Shoot();
    // Says whether the control was there to be tapped.
    bool TapIfThere(std::string_view name);
    // Takes a moment to find the control, and waits for it if need be.
    void Press(std::string_view name);

    // Whether a dialog has come up that the player did not ask for.
    [[nodiscard]] static bool IsInterrupted();
    // One move towards the fight, from whatever dialog or cutscene shows. It takes what is given and declines the rest.
    void BackOut();

    Driver& driver;

private:
    double _secondsAway = 0.0;
};

}  // namespace scrapline
