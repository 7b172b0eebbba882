// One benchmark of the game. `run` goes through them all.

#include <CLI/CLI.hpp>

#include "bench/Benchmarks.h"
#include "platform/engine/Log.h"

int main(int argc, char** argv) try {
    using namespace scrapline;
    using namespace benchmarks;

    // The same map supplies the names that the command line accepts and the functions to run, so
    // an entry here is enough to make a benchmark selectable.
    const std::map<std::string, void (*)(const LaunchOptions&)> all{{"launch", Launch}, {"frames", Frames},
                                                                    {"codec", Codec},   {"fight", Fight},
                                                                    {"day", Day},       {"drawn-day", DrawnDay}};
    CLI::App commandLine("Measures one thing about Scrapline");
    std::string name;
    LaunchOptions options{.backendUrl = "", .seed = 1};
    commandLine.add_option("benchmark", name)->required()->check(CLI::IsMember(all));
    commandLine.add_option("data-dir", options.dataFolder, "The folder with the save to play from")->required();
    // This macro returns from main by itself, both on a bad command line and after printing the
    // help.
    CLI11_PARSE(commandLine, argc, argv);

    // Figures go to the standard output, and only what is amiss to the other.
    Log::Redirect([](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) {
            fmt::print(stderr, "{}\n", line);
        }
    });
    // The lookup cannot miss, because the parser has already checked the name against this map.
    all.at(name)(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    scrapline::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
