/*
 * Turns the command line into a plan, a set of seeds and a number of jobs, has the games played
 * and prints the report. The exit code carries the report's verdict, and an exception that gets
 * this far also counts as failure.
 */
#include <CLI/CLI.hpp>
#include <thread>

#include "pacing/Report.h"
#include "pacing/Trials.h"
#include "platform/engine/Log.h"

int main(int argc, char** argv) try {
    using namespace scrapline;

    Plan plan;
    std::set<std::uint64_t> seeds{1, 2, 3, 4, 5};
    // hardware_concurrency may return 0 when the number is not known.
    std::size_t jobs = std::max(std::thread::hardware_concurrency(), 1U);
    // Takes its upper bound from the default plan before parsing, so a lower --last-level does not
    // narrow what --reset-at accepts.
    const CLI::Range isLevel(2, plan.lastLevel);

    CLI::App commandLine("Plays Scrapline as a sensible player would, and prints when each level opened");
    commandLine.footer("Fails when a game logs an error, gets stuck or misses a bound.");
    commandLine.add_option("--seed", seeds, "Play one game for each of these (1 to 5)")->option_text("N...");
    commandLine.add_option("--last-level", plan.lastLevel, "Stop at the first kill on this level (45)")
        ->option_text("LEVEL")
        ->check(isLevel);
    commandLine.add_option("--reset-at", plan.resets, "Start over when this level opens; name one for each reset")
        ->option_text("LEVEL...")
        ->check(isLevel);
    commandLine.add_flag("--no-health", plan.neverBuysHealth, "Never buy Health");
    commandLine.add_option("--config", plan.configFolder, "Use the files in this folder, named as in assets/config")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--jobs", jobs, "Play this many games at a time (one for each processor)")
        ->option_text("N")
        ->check(CLI::PositiveNumber);
    // Returns from main by itself after --help or a bad argument, before any game starts.
    CLI11_PARSE(commandLine, argc, argv);

    return PrintReport(plan, PlayTrials(plan, seeds, jobs)) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    scrapline::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
