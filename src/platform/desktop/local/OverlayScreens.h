#pragma once

#include <string_view>

#include "platform/desktop/local/SystemScreens.h"

namespace scrapline {

class CallbackQueue;
struct SystemTexts;

// Builds the local services' screens on the engine's overlay. They are flat and plain on purpose, so that nobody
// takes them for a part of the app.
class OverlayScreens final : public SystemScreens {
public:
    OverlayScreens(CallbackQueue& queue, std::string_view language);

    void ShowAd(Answer watched) override;
    void ShowPurchase(const std::string& title, const std::string& price, Answer bought) override;
    void ShowLeaderboard(std::optional<std::int64_t> bestScore) override;

private:
    [[nodiscard]] Answer AfterTheFrame(Answer answer);

    CallbackQueue& _queue;
    const SystemTexts& _texts;
};

}  // namespace scrapline
