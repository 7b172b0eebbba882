#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace scrapline {

// A saved game that the games service has opened.
struct SavedGame {
    std::string name;
};

// The player's account: sign-in, the cloud copy of the save, and leaderboards. Every request is answered.
class GamesService {
public:
    using Callback = std::function<void(bool success)>;
    using OpenCallback = std::function<void(bool success, const SavedGame& game)>;
    using ReadCallback = std::function<void(bool success, const std::string& bytes)>;

    virtual ~GamesService() = default;

    virtual void Activate() = 0;
    virtual void SignIn(Callback answer) = 0;

    // Opens from the cache or the network. Of two copies in conflict, the one with the longer play time wins.
    virtual void OpenSavedGame(const std::string& name, OpenCallback answer) = 0;
    // A game that was never written has no bytes.
    virtual void ReadSavedGame(const SavedGame& game, ReadCallback answer) = 0;

    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Callback answer) = 0;
    virtual void ShowLeaderboard() = 0;
};

}  // namespace scrapline
