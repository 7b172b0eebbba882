/*
 * Plays each seed's game in a forked child and gathers the diaries in the parent. The child
 * launches the game on in-memory files, lets the bot play, writes its diary as JSON into a
 * temporary folder and exits. The parent waits for whichever child ends next, reads that folder
 * and deletes it. The two share nothing else but the exit status, so a game that crashes costs
 * only its own diary.
 */
#include "pacing/Trials.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "pacing/Bot.h"
#include "pacing/TrialFiles.h"
#include "platform/engine/Log.h"
#include "platform/services/Services.h"

namespace scrapline {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Stay, began, kills, hits, defeats)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Diary, tutorialOver, runs, faults)

namespace {

constexpr char DiaryFile[] = "diary.json";

// A game under way. Its process leaves the diary in the folder.
struct Trial {
    std::uint64_t seed;
    std::filesystem::path folder;
};

std::string ControlsOnScreen() {
    std::vector<std::string> names;
    for (const Sight::Control& control : Screen::Look().controls) {
        names.push_back(control.name);
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

Diary Play(const Plan& plan, const Trial& trial) {
    Diary diary;
    // The listener refers to the local diary, so the previous one has to be put back before this
    // function returns. A line that is logged repeatedly is kept once.
    const Log::Listener previous = Log::Redirect([&diary](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error && std::ranges::count(diary.faults, line) == 0) {
            diary.faults.emplace_back(line);
        }
    });
    // Declared before the driver, and so destroyed after it, because the running game works on
    // these files.
    std::optional<TrialFiles> files;
    const auto substitute = [&](const Services& real) -> Services {
        return {files.emplace(real.files, plan.configFolder),
                real.http,
                real.device,
                real.installReferrer,
                real.games,
                real.notifications,
                real.ads,
                real.store,
                real.analytics,
                real.attribution,
                real.audio,
                real.graphics};
    };
    Driver driver;
    driver.device.language = "en";
    driver.Launch(
        {.launch = {.dataFolder = trial.folder, .backendUrl = "", .seed = trial.seed}, .substitute = substitute});
    try {
        Bot(driver, plan, trial.seed, diary).Play();
    } catch (const DriveError& error) {
        // Logged while the listener is still in place, so that getting stuck ends up among the
        // diary's faults.
        Log::Error("Stuck on level {}: {}. In reach: {}", diary.runs.back().size(), error.what(), ControlsOnScreen());
    }
    driver.Quit();
    Log::Redirect(previous);
    return diary;
}

// The child must not return from here, or it would carry on with the parent's loop and start games
// of its own.
[[noreturn]] void PlayAndExit(const Plan& plan, const Trial& trial) try {
    const nlohmann::json diary = Play(plan, trial);
    // The stream is a temporary, so the diary is flushed and closed before the process exits.
    std::ofstream(trial.folder / DiaryFile) << diary;
    std::exit(EXIT_SUCCESS);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    std::_Exit(EXIT_FAILURE);
}

std::pair<pid_t, Trial> Begin(const Plan& plan, std::uint64_t seed) {
    std::string folder = std::filesystem::temp_directory_path() / "scrapline-pacing-XXXXXX";
    // mkdtemp replaces the six X's within the string itself, so `folder` then holds the real name.
    // If it fails, nothing is forked and errno tells why.
    const pid_t process = mkdtemp(folder.data()) != nullptr ? fork() : -1;
    if (process < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot start a game");
    }
    const Trial trial{seed, folder};
    if (process == 0) {
        PlayAndExit(plan, trial);
    }
    return {process, trial};
}

void CollectOne(std::map<pid_t, Trial>& running, Diaries& diaries) {
    int status = 0;
    const pid_t process = wait(&status);
    const Trial trial = running.at(process);
    running.erase(process);
    // Only a normal exit with code 0 gives status 0. After a failure or a signal the diary may be
    // missing or cut short, so it is not read.
    diaries[trial.seed] = status == 0 ? nlohmann::json::parse(std::ifstream(trial.folder / DiaryFile)).get<Diary>()
                                      : Diary{.faults = {"The game's process failed"}};
    std::filesystem::remove_all(trial.folder);
}

}  // namespace

Diaries PlayTrials(const Plan& plan, const std::set<std::uint64_t>& seeds, std::size_t jobs) {
    Diaries diaries;
    std::map<pid_t, Trial> running;
    for (const std::uint64_t seed : seeds) {
        // With five seeds and two jobs, the third game starts when one of the first two has ended.
        // `jobs` must be at least 1, as there is otherwise no child to wait for.
        if (running.size() >= jobs) {
            CollectOne(running, diaries);
        }
        running.insert(Begin(plan, seed));
    }
    while (!running.empty()) {
        CollectOne(running, diaries);
    }
    return diaries;
}

}  // namespace scrapline
