#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

// The service settings built into the game. Those without a value here are CMake options (cmake/Settings.cmake).
class Config {
public:
    [[nodiscard]] static std::string GetAppVer();
    [[nodiscard]] static std::string GetAppId();
    [[nodiscard]] static std::string GetRewardedAdUnit();
    [[nodiscard]] static std::string GetBannerAdUnit(bool testAds);
    [[nodiscard]] static std::string GetInterstitialAdUnit(bool testAds);

    // Ends with the install referrer that DataManager has found, if any.
    [[nodiscard]] static std::string GetSettingsURL(std::string_view userId);
    // `extra` is a query tail that the caller has escaped: empty, or starting with "&".
    [[nodiscard]] static std::string GetStatsURL(std::string_view userId, int duration, int level,
                                                 std::string_view extra);
    [[nodiscard]] static std::string GetFeedbackURL(std::string_view userId);

    // Ends in "/", or is empty when there is no backend. The command line may replace it at start-up.
    static std::string backend_url;
    static constexpr char endpoint_settings[] = "settings.php";
    static constexpr char endpoint_stats[] = "stats.php";
    static constexpr char endpoint_operations[] = "operations.php";

    static constexpr char savedata_file[] = "q8.dat";
    static constexpr char json_file[] = "data.json";
    static constexpr int version_required = 15;

    static constexpr char android_game_id[] = "and.q8";
    static const std::string android_market_id;
    static const std::string android_rewarded_ad_unit;

    static constexpr char ios_game_id[] = "ios.q8";
    static const std::string ios_market_id;
    static const std::string ios_rewarded_ad_unit;

    // A second ad network's units. The game shows neither kind of ad.
    struct AdUnits {
        std::string banner;
        std::string interstitial;
    };
    static const AdUnits android_ad_units;
    static const AdUnits android_test_ad_units;
    static const AdUnits ios_ad_units;
    static const AdUnits ios_test_ad_units;

    // The game's pages elsewhere, in the order in which the settings show them. A link without a target is not
    // shown, and without any the settings have no row of links.
    enum class Link { PhotoProfile, SocialPage, ChatInvite };
    [[nodiscard]] static const std::string& TargetOf(Link link);
    // Those that have a target.
    [[nodiscard]] static std::vector<Link> Links();
    [[nodiscard]] static bool HasAnyLink();
    static std::string photo_profile_url;
    static std::string social_page_url;
    static std::string chat_invite_url;
};

}  // namespace scrapline
