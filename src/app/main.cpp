/*
 * Parses the flags, runs the game in a window and turns an escaping exception into a logged error
 * and a failing exit code.
 */
#include "app/LaunchFlags.h"
#include "platform/desktop/window/WindowedApp.h"
#include "platform/engine/Log.h"

int main(int argc, char** argv) try {
    using namespace scrapline;

    CLI::App commandLine("Scrapline, an idle game");
    LaunchOptions options;
    AddLaunchFlags(commandLine, options);
    // Returns from main by itself on --help, --version or a bad flag, before a window is made.
    CLI11_PARSE(commandLine, argc, argv);

    RunInWindow(PrepareWindow(options));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    scrapline::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
