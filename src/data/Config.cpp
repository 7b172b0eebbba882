/*
 * Defines the service settings and builds the request addresses from them. Each address joins the
 * backend, an endpoint and a query that contains the `Identity` part: app id, user id and version.
 * The getters for the app id and ad units read the Android values. `TargetOf` maps a link to its
 * address, and `Links` and `HasAnyLink` both rest on it, so emptying an address takes that link
 * out of both.
 */
#include "data/Config.h"

#include <fmt/format.h>

#include "BuildSettings.h"
#include "data/DataManager.h"
#include "platform/text/UrlEscape.h"

namespace scrapline {
namespace {

// The user id comes from a file, so it is escaped like any outside text.
std::string Identity(std::string_view userId) {
    // Has no `&` at either end, so each caller supplies the separators around it.
    return fmt::format("app={}&user_id={}&ver={}", Config::android_game_id, UrlEscape(userId),
                       UrlEscape(Config::GetAppVer()));
}

}  // namespace

std::string Config::backend_url = build::BackendUrl;

const std::string Config::android_market_id = build::MarketId;
const std::string Config::android_rewarded_ad_unit = build::RewardedAdUnit;
const std::string Config::ios_market_id = build::MarketId;
const std::string Config::ios_rewarded_ad_unit = "ios-rewarded";

const Config::AdUnits Config::android_ad_units{"android-banner", "android-interstitial"};
const Config::AdUnits Config::android_test_ad_units{"android-test-banner", "android-test-interstitial"};
const Config::AdUnits Config::ios_ad_units{"ios-banner", "ios-interstitial"};
const Config::AdUnits Config::ios_test_ad_units{"ios-test-banner", "ios-test-interstitial"};

std::string Config::photo_profile_url = build::PhotoProfileUrl;
std::string Config::social_page_url = build::SocialPageUrl;
std::string Config::chat_invite_url = build::ChatInviteUrl;

std::string Config::GetAppVer() {
    return build::AppVersion;
}

std::string Config::GetAppId() {
    return android_game_id;
}

std::string Config::GetRewardedAdUnit() {
    return android_rewarded_ad_unit;
}

std::string Config::GetBannerAdUnit(bool testAds) {
    return (testAds ? android_test_ad_units : android_ad_units).banner;
}

std::string Config::GetInterstitialAdUnit(bool testAds) {
    return (testAds ? android_test_ad_units : android_ad_units).interstitial;
}

std::string Config::GetSettingsURL(std::string_view userId) {
    // Without a `DataManager` the tail is empty. Otherwise the referrer directly follows the
    // version, so it has to bring its own leading `&`.
    const std::string_view referrer = DataManager::Instance ? std::string_view(DataManager::Instance->referrer) : "";
    return fmt::format("{}{}?{}{}", backend_url, endpoint_settings, Identity(userId), referrer);
}

std::string Config::GetStatsURL(std::string_view userId, int duration, int level, std::string_view extra) {
    return fmt::format("{}{}?{}&duration={}&level={}{}", backend_url, endpoint_stats, Identity(userId), duration, level,
                       extra);
}

std::string Config::GetFeedbackURL(std::string_view userId) {
    return fmt::format("{}{}?operation=feedback&{}", backend_url, endpoint_operations, Identity(userId));
}

const std::string& Config::TargetOf(Link link) {
    switch (link) {
        case Link::PhotoProfile:
            return photo_profile_url;
        case Link::SocialPage:
            return social_page_url;
        // Leaves the switch for the return below it, so every path out of the function gives a
        // valid reference.
        case Link::ChatInvite:
            break;
    }
    return chat_invite_url;
}

std::vector<Config::Link> Config::Links() {
    std::vector<Link> links;
    // This order is the order of the result. A new link needs an entry here and a case in
    // `TargetOf`, where it would otherwise get the chat address.
    for (const Link link : {Link::PhotoProfile, Link::SocialPage, Link::ChatInvite}) {
        if (!TargetOf(link).empty()) {
            links.push_back(link);
        }
    }
    return links;
}

bool Config::HasAnyLink() {
    return !Links().empty();
}

}  // namespace scrapline
