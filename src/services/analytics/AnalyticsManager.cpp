/*
 * Passes what the game reports on to the platform services: an event goes to analytics and
 * attribution, a user id to those two and the ads, and a score to the games service. `Start` turns
 * collection on, logs the login and starts an endless routine that sends statistics and then saves
 * the level. Statistics and scores read the save and the content at the moment of the call.
 */
#include "services/analytics/AnalyticsManager.h"

#include "core/utility/ComponentExtensions.h"
#include "core/utility/Misc.h"
#include "data/Config.h"
#include "data/DataManager.h"
#include "data/Shortcuts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "platform/services/GamesService.h"
#include "platform/services/Http.h"

namespace scrapline {

namespace {

// Both overloads with a parameter share this body, so a number stays a number and a text stays a
// text on the way to the services.
template <class Value>
void LogWithParameter(std::string_view eventName, std::string_view parameter, Value value) {
    Platform().analytics.LogEvent(eventName, {{parameter, value}});
    Platform().attribution.LogEvent(eventName, {parameter, value});
}

}  // namespace

void AnalyticsManager::LogEvent(std::string_view eventName) {
    Platform().analytics.LogEvent(eventName, {});
    Platform().attribution.LogEvent(eventName, {});
}

void AnalyticsManager::LogEvent(std::string_view eventName, std::string_view parameter, double value) {
    LogWithParameter(eventName, parameter, value);
}

void AnalyticsManager::LogEvent(std::string_view eventName, std::string_view parameter, std::string_view value) {
    LogWithParameter(eventName, parameter, value);
}

void AnalyticsManager::SetUserId(const std::string& userId) {
    Platform().analytics.SetUserId(userId);
    Platform().attribution.SetCustomUserId(userId);
    Platform().ads.SetUserId(userId);
}

void AnalyticsManager::SendStats(std::string_view extra) {
    const SaveData& save = Saved();
    Platform().http.Send(Config::GetStatsURL(save.userId, ToInt(save.timeTotal), save.level, extra));
}

void AnalyticsManager::SendLeaderboard(std::string_view id, std::int64_t value) {
    if (!DataManager::Instance->SocialActivated()) {
        return;
    }
    // The content maps the game's name to the board that the games service knows. A name without
    // an entry sends nothing.
    if (const Leaderboard* board = FindFirst(Content().leaderboard, &Leaderboard::id, id)) {
        Platform().games.ReportScore(value, board->and_, [](bool /*success*/) {});
    }
}

void AnalyticsManager::Awake() {
    SetupSingleton(*this, Instance, true);
}

void AnalyticsManager::Start() {
    Platform().analytics.SetCollectionEnabled(true);
    Platform().analytics.LogEvent("login", {});
    StartRoutine(ReportAndSave());
}

Routine AnalyticsManager::ReportAndSave() {
    while (true) {
        // The wait comes first, so a round starts with 60 seconds of quiet by default, and a
        // changed `_statsTimer` counts from the next round.
        co_await WaitRealTime{_statsTimer};
        SendStats("&type=invoke");
        DataManager::Instance->SaveLevel(true);
    }
}

}  // namespace scrapline
