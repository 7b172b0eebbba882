#pragma once

#include "platform/services/Device.h"

namespace scrapline {

// The real machine: its clock, its language, its screen saver and its browser. A captured crash leaves a stack trace
// on standard error.
class DesktopDevice final : public Device {
public:
    DesktopDevice();
    ~DesktopDevice() override;

    [[nodiscard]] static std::string SystemLanguage();
    [[nodiscard]] static DateTime SystemTime();

    [[nodiscard]] std::string Language() const override { return SystemLanguage(); }
    [[nodiscard]] DateTime Now() const override { return SystemTime(); }

    void SetScreenSleep(bool allowed) override;
    void SetCrashCapture(bool enabled) override;
    void OpenUrl(const std::string& url) override;
};

}  // namespace scrapline
