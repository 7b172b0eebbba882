#pragma once

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <string>
#include <string_view>

// What the benchmarks measure with. They print their figures as lines of "name value", which `run` collects.
namespace scrapline::figures {

inline void Report(std::string_view name, double value) {
    fmt::print("{} {:.6f}\n", name, value);
}

// `run` reads the same clock just before it starts a program.
[[nodiscard]] inline double UnixSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

[[nodiscard]] inline double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Of all threads together.
[[nodiscard]] inline double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

[[nodiscard]] inline double StatusMebibytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0.0;
    status >> kibibytes;
    return kibibytes / 1024.0;
}

[[nodiscard]] inline double ResidentMebibytes() {
    return StatusMebibytes("VmRSS:");
}

[[nodiscard]] inline double PeakMebibytes() {
    return StatusMebibytes("VmHWM:");
}

}  // namespace scrapline::figures
