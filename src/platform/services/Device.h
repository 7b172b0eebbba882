#pragma once

#include <string>

#include "platform/engine/DateTime.h"

namespace scrapline {

// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    // The user's language as a lower-case code without a region: "en", "de".
    [[nodiscard]] virtual std::string Language() const = 0;
    // The wall clock, in local time.
    [[nodiscard]] virtual DateTime Now() const = 0;

    virtual void SetScreenSleep(bool allowed) = 0;
    virtual void SetCrashCapture(bool enabled) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace scrapline
