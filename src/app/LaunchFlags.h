/*
 * Ties the command line to LaunchOptions, which the parse fills by reference, so the options must
 * outlive it.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "app/Launch.h"
#include "data/Config.h"

namespace scrapline {

// The flags of every program that runs the game.
inline void AddLaunchFlags(CLI::App& commandLine, LaunchOptions& options) {
    // An empty address passes, since it means no backend, and CLI11 takes an empty reply as valid.
    const auto checkAddress = [](const std::string& url) -> std::string {
        const bool valid = url.empty() || url.starts_with("http://") || url.starts_with("https://");
        return valid ? "" : "the address must start with http:// or https://";
    };
    commandLine.add_option("--data-dir", options.dataFolder, "Keep the save here, and not in ~/.local/share/scrapline")
        ->option_text("DIR");
    // The callback runs only when the flag is given, so without it the optional stays unset and
    // the build's backend remains.
    commandLine
        .add_option_function<std::string>(
            "--backend", [&options](const std::string& url) { options.backendUrl = url; },
            "Get the configuration from this server, and report to it")
        ->option_text("URL")
        ->check(checkAddress);
    commandLine.set_version_flag("--version", "Scrapline " + Config::GetAppVer());
}

}  // namespace scrapline
