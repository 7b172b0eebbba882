#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace scrapline {

// The engine's log. Lines go to standard error, each with its level.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Listener = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(Level level, std::string_view line);

    // Sends the lines to the listener in place of standard error, and returns the listener it replaces.
    static Listener Redirect(Listener listener);
};

}  // namespace scrapline
