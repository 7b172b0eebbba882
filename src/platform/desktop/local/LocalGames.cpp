/*
 * Stands in for an online games account with files in the data folder. File work happens during
 * the call, while answers and the leaderboard screen go through the callback queue and so come
 * later.
 */
#include "platform/desktop/local/LocalGames.h"

#include <nlohmann/json.hpp>

#include "platform/desktop/CallbackQueue.h"
#include "platform/desktop/local/SystemScreens.h"
#include "platform/engine/Log.h"
#include "platform/services/Files.h"

namespace scrapline {
namespace {

// None for anything but a whole number, such as the null of an unknown leaderboard.
std::optional<std::int64_t> ToScore(const Json& value) {
    return value.is_number_integer() ? std::optional(value.get<std::int64_t>()) : std::nullopt;
}

}  // namespace

LocalGames::LocalGames(CallbackQueue& queue, Files& files, SystemScreens& screens)
    : _queue(queue), _files(files), _screens(screens), _scores(files, "leaderboard.json") {}

void LocalGames::SignIn(Callback answer) {
    // Taken when the call is made, so a later Activate does not change this answer.
    _queue.Post([answer = std::move(answer), success = _active] { answer(success); });
}

void LocalGames::OpenSavedGame(const std::string& name, OpenCallback answer) {
    _queue.Post([answer = std::move(answer), name] { answer(true, SavedGame{name}); });
}

void LocalGames::ReadSavedGame(const SavedGame& game, ReadCallback answer) {
    const std::string path = _files.DataFolder() + "/cloud/" + game.name;
    std::optional<std::string> bytes;
    try {
        // A missing file is a success with no bytes, while one that cannot be read leaves no value
        // and is answered with a failure.
        bytes = _files.Exists(path) ? _files.Read(path) : "";
    } catch (const std::system_error& error) {
        Log::Warning("Cannot read the cloud copy: {}", error.what());
    }
    _queue.Post([answer = std::move(answer), bytes] { answer(bytes.has_value(), bytes.value_or("")); });
}

void LocalGames::ReportScore(std::int64_t score, const std::string& leaderboardId, Callback answer) {
    Json scores = _scores.Read();
    bool success = true;
    // No score counts as less than any number, so a first score is stored even if it is negative.
    // Over a stored 120, 150 is written, but 120 is not, and that still counts as success.
    if (ToScore(scores[leaderboardId]) < score) {
        scores[leaderboardId] = score;
        success = _scores.Write(scores);
    }
    if (answer) {
        _queue.Post([answer = std::move(answer), success] { answer(success); });
    }
}

void LocalGames::ShowLeaderboard() {
    std::optional<std::int64_t> best;
    for (const Json& score : _scores.Read()) {
        best = std::max(best, ToScore(score));
    }
    _queue.Post([this, best] { _screens.ShowLeaderboard(best); });
}

}  // namespace scrapline
