#include "app/LaunchFlags.h"
#include "platform/desktop/window/WindowedApp.h"
#include "platform/engine/Log.h"
#include "scene/Game.h"

int main(int argc, char** argv) try {
    using namespace scrapline;

    CLI::App commandLine("Scrapline, an idle game");
    LaunchOptions options;
    AddLaunchFlags(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);

    const Host::Options host = PrepareLaunch(options);
    RunInWindow(
        {.title = "Scrapline", .iconPath = host.assetFolder + "/art/app/icon.png", .host = host, .start = StartGame});
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    scrapline::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
