#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace scrapline {

// The screens that the local services lay over the app.
class SystemScreens {
public:
    using Answer = std::function<void(bool)>;

    virtual ~SystemScreens() = default;

    // Pauses the app while it shows. The answer comes after the resume, and says whether the ad ran to its end.
    virtual void ShowAd(Answer watched) = 0;
    virtual void ShowPurchase(const std::string& title, const std::string& price, Answer bought) = 0;
    // Pauses the app while it shows, as the games service's screen does on a phone.
    virtual void ShowLeaderboard(std::optional<std::int64_t> bestScore) = 0;
};

}  // namespace scrapline
