#pragma once

#include <string>
#include <vector>

#include "platform/services/Device.h"

namespace scrapline {

// A device whose clock moves only when it is told to, and which notes what it is asked to do.
struct VirtualDevice final : Device {
    [[nodiscard]] std::string Language() const override { return language; }
    [[nodiscard]] DateTime Now() const override { return start.AddSeconds(secondsPassed); }

    void SetScreenSleep(bool allowed) override { screenMaySleep = allowed; }
    void SetCrashCapture(bool enabled) override { capturesCrashes = enabled; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

    std::string language;
    DateTime start;
    double secondsPassed = 0.0;

    bool screenMaySleep = true;
    bool capturesCrashes = true;
    std::vector<std::string> openedUrls;
};

}  // namespace scrapline
