#pragma once

#include <string>
#include <vector>

namespace scrapline {

// What happened while one level was the newest.
struct Stay {
    double began = 0.0;
    int kills = 0;
    double hits = 0.0;  // Plain hits that those kills would take with the gun of the moment.
    int defeats = 0;
};

// From a new game or a reset to the next reset or the end, level by level.
using Climb = std::vector<Stay>;

// What the bot notes of one game. Times are seconds of active play since the game began.
struct Diary {
    double tutorialOver = 0.0;
    std::vector<Climb> runs;
    // Errors that the game logged, and why the bot gave up if it did.
    std::vector<std::string> faults;
};

}  // namespace scrapline
