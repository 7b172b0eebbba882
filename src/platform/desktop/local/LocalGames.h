#pragma once

#include "platform/desktop/local/LocalJson.h"
#include "platform/services/GamesService.h"

namespace scrapline {

class CallbackQueue;
class SystemScreens;

// An account that lives in the data folder. Sign-in succeeds, a saved game is the file of that name under cloud/,
// and leaderboard.json keeps the best score of each leaderboard.
class LocalGames final : public GamesService {
public:
    LocalGames(CallbackQueue& queue, Files& files, SystemScreens& screens);

    void Activate() override { _active = true; }
    void SignIn(Callback answer) override;

    void OpenSavedGame(const std::string& name, OpenCallback answer) override;
    void ReadSavedGame(const SavedGame& game, ReadCallback answer) override;

    void ReportScore(std::int64_t score, const std::string& leaderboardId, Callback answer) override;
    void ShowLeaderboard() override;

private:
    CallbackQueue& _queue;
    Files& _files;
    SystemScreens& _screens;
    JsonFile _scores;
    bool _active = false;
};

}  // namespace scrapline
