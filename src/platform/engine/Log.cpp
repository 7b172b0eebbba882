/*
 * Sends each line to the redirection listener if one is set, and otherwise to a console logger on
 * standard error, created on first use.
 */
#include "platform/engine/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <utility>

namespace scrapline {
namespace {

Log::Listener redirection;

spdlog::logger MakeConsole() {
    spdlog::logger console("scrapline", std::make_shared<spdlog::sinks::stderr_sink_st>());
    console.set_pattern("%T.%e [%l] %v");
    return console;
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
    if (redirection) {
        redirection(level, line);
        return;
    }
    static spdlog::logger console = MakeConsole();
    // Indexed by Level, so the order must match that enum.
    constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    console.log(levels.at(static_cast<std::size_t>(level)), line);
}

Log::Listener Log::Redirect(Listener listener) {
    // An empty listener brings standard error back.
    return std::exchange(redirection, std::move(listener));
}

}  // namespace scrapline
