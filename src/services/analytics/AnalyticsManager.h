#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace scrapline {

// Everything the game reports about the player: events, usage statistics and leaderboard scores. It outlives every
// scene, and its periodic report is also the autosave.
class AnalyticsManager : public Component {
public:
    static inline Handle<AnalyticsManager> Instance;

    // Each goes to product analytics and then to attribution.
    void LogEvent(std::string_view eventName);
    void LogEvent(std::string_view eventName, std::string_view parameter, double value);
    void LogEvent(std::string_view eventName, std::string_view parameter, std::string_view value);

    void SetUserId(const std::string& userId);
    // `extra` is a query tail that the caller has escaped, such as "&type=failed".
    void SendStats(std::string_view extra);
    // `id` is the game's own name for the board.
    void SendLeaderboard(std::string_view id, std::int64_t value);

    float _statsTimer = 60.0F;  // seconds of real time

private:
    void Awake() override;
    void Start() override;

    Routine ReportAndSave();
};

}  // namespace scrapline
