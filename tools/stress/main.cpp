/*
 * Turns the command line into a list of trials, runs them and reports how many failed. The chosen
 * subcommand decides which family of trials is built, and the list is then narrowed by name and by
 * sample size. The temporary folder and the stage are made before the trials and outlive them,
 * because the child processes are forked while both exist.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <thread>

#include "platform/engine/Log.h"
#include "stress/DiskTrials.h"
#include "stress/Monkey.h"
#include "stress/OddTrials.h"
#include "stress/Stage.h"
#include "support/TemporaryFolder.h"

namespace scrapline {
namespace {

struct Options {
    std::uint64_t seed = 1;
    // hardware_concurrency may return 0 when the count is unknown, and at least one job is needed
    // for a trial to start.
    int jobs = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    std::string only;
    int sample = 0;
    int visits = 500;
    int actions = 2000;
    bool trace = false;
    int mixtures = 200;
    int kills = 1000;
};

void AddCommands(CLI::App& commandLine, Options& options) {
    // Exactly one subcommand must be given, and fallthrough lets the shared options follow it. The
    // option defaults come before the options and subcommands because they apply only to those
    // added later.
    commandLine.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
    commandLine.add_option("--seed", options.seed, "The first trial's seed");
    commandLine.add_option("--jobs", options.jobs, "Run so many trials at a time")->check(CLI::PositiveNumber);
    commandLine.add_option("--only", options.only, "Run the trials whose names contain this");
    commandLine.add_option("--sample", options.sample, "Run no more than so many trials, evenly spread");

    CLI::App& monkey = *commandLine.add_subcommand("monkey", "Play at random");
    monkey.add_option("--visits", options.visits, "Each has its own player and seed");
    monkey.add_option("--actions", options.actions, "In each visit");
    monkey.add_flag("--trace", options.trace, "Print every action");
    commandLine.add_subcommand("odd", "Play with senseless values in the save and the configuration")
        ->add_option("--mixtures", options.mixtures, "Trials with several such values at once");
    commandLine.add_subcommand("disk", "Kill the game while it saves, and keep it from saving")
        ->add_option("--kills", options.kills, "In all");
}

std::vector<Trial> Select(std::vector<Trial> trials, const Options& options) {
    // Without --only the text is empty and is found in every name, so all the trials stay.
    std::erase_if(trials, [&](const Trial& trial) { return trial.name.find(options.only) == std::string::npos; });
    if (options.sample <= 0 || options.sample >= std::ssize(trials)) {
        return trials;
    }
    std::vector<Trial> sample(static_cast<std::size_t>(options.sample));
    for (std::size_t i = 0; i < sample.size(); ++i) {
        // Spreads the picks over the list: 4 out of 10 takes indexes 0, 2, 5 and 7. No trial is
        // picked twice, since the sample is smaller than the list here.
        sample[i] = trials[i * trials.size() / sample.size()];
    }
    return sample;
}

std::vector<Trial> TrialsOf(const CLI::App& commandLine, const Stage& stage, const Options& options) {
    if (commandLine.got_subcommand("monkey")) {
        return MonkeyTrials(stage, options.seed, options.visits, options.actions, options.trace);
    }
    // The parser has insisted on one subcommand, so what is neither monkey nor odd is disk.
    return commandLine.got_subcommand("odd") ? OddTrials(stage, options.seed, options.mixtures)
                                             : DiskTrials(stage, options.seed, options.kills);
}

}  // namespace
}  // namespace scrapline

int main(int argc, char** argv) try {
    using namespace scrapline;

    CLI::App commandLine("Tries to break Scrapline");
    Options options;
    AddCommands(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);

    // A trial that crashes leaves its folder behind, so they all go into one.
    const TemporaryFolder scratch;
    // Child processes inherit the environment, so this has to be set before any trial starts.
    setenv("TMPDIR", scratch.Path().c_str(), 1);

    const Stage stage;
    const std::vector<Trial> trials = Select(TrialsOf(commandLine, stage, options), options);
    const int failures = RunTrials(trials, options.jobs);
    fmt::print("{} of {} trials failed\n", failures, trials.size());
    // A run without trials counts as a failure, so an --only that matches nothing cannot pass for
    // success.
    return failures == 0 && !trials.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    scrapline::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
