/*
 * Parses the launch flags, starts a driver with them and plays the script from standard input,
 * answering on standard output. A DriveError from the script is held until the driver has quit and
 * is then rethrown, so that it reaches the handler around main, which logs it and returns a
 * failure code.
 */
#include <exception>
#include <iostream>

#include "app/LaunchFlags.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "platform/engine/Log.h"

int main(int argc, char** argv) try {
    using namespace scrapline;

    CLI::App commandLine("Plays Scrapline from a script, without a window and on a virtual clock");
    commandLine.footer(ScriptHelp);
    LaunchOptions options;
    AddLaunchFlags(commandLine, options);
    commandLine.add_option("--seed", options.seed, "Seed the random generator")->option_text("N");
    CLI11_PARSE(commandLine, argc, argv);

    Driver driver;
    driver.Launch({.launch = options});
    // A command that fails still ends the game as a quit does, so that what was played is kept.
    std::exception_ptr failure;
    try {
        RunScript(driver, std::cin, std::cout);
    } catch (const DriveError&) {
        failure = std::current_exception();
    }
    driver.Quit();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    scrapline::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
