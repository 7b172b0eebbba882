#pragma once

#include <functional>
#include <string>

#include "platform/desktop/Host.h"

namespace scrapline {

struct WindowedApp {
    std::string title;
    std::string iconPath;
    Host::Options host;
    std::function<void(Engine&)> start;
};

// Runs the app in a window until that is closed or the process is told to end. Throws when it cannot start.
void RunInWindow(const WindowedApp& app);

}  // namespace scrapline
