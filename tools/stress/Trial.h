#pragma once

#include <sys/types.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace scrapline {

// The game did something that it must never do.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One attempt to break the game. It has a process to itself, so that a crash or a hang is a result like any other.
struct Trial {
    std::string name;
    // Throws when the game fails. Otherwise it says what is worth knowing about the run.
    std::function<std::string()> run;
};

// Starts the trial's process, which prints the outcome and ends with a status of 0 if the game held.
[[nodiscard]] pid_t StartTrial(const Trial& trial);

// Runs so many at a time, and returns the number that failed.
[[nodiscard]] int RunTrials(const std::vector<Trial>& trials, int jobs);

}  // namespace scrapline
