/*
 * Puts the game's saving under three kinds of trouble: sudden death, a full disk and a folder
 * without write permission. Saves are stamped with a number from which part of their content
 * follows, so that a loaded save shows both which one it is and whether it is whole. For the
 * kills, a child process saves in a loop and counts in shared memory, while the parent kills it
 * and starts the next on the same folder. The other two trials run one script with different
 * obstacles.
 */
#include "stress/DiskTrials.h"

#include <fmt/format.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "data/Config.h"
#include "data/DataManager.h"
#include "data/Shortcuts.h"
#include "stress/Stage.h"
#include "stress/TestBed.h"
#include "stress/WayBack.h"
#include "support/TemporaryFolder.h"

namespace scrapline {
namespace {

using std::chrono::microseconds;

constexpr int PlayersLevel = 14;
constexpr int KillsPerFolder = 50;
constexpr int LongestLife = 20'000;  // microseconds of saving

// Each save carries its number, and a list whose length follows from it, so that no save is as long as the last.
void Stamp(SaveData& save, int number) {
    save.persistentData.cauldrums = number;
    // Save 3 carries 1500 entries of 3, and save 7 none.
    save.dailyRewardsClaimed.assign(static_cast<std::size_t>(number % 7) * 500, number);
}

// Stamps a copy with the number that the save claims to have. A whole save is unchanged by this,
// while one with a list from another save differs. The level catches a game that began anew
// instead of loading.
int StampOf(const SaveData& save) {
    const auto number = static_cast<int>(save.persistentData.cauldrums);
    SaveData expected = save;
    Stamp(expected, number);
    if (save != expected || save.level < PlayersLevel) {
        throw Fault("The game has not loaded a whole save");
    }
    return number;
}

// What a game's process has got done, in memory that outlives it.
struct Progress {
    std::atomic<int> lastSaved = 0;
    std::atomic<bool> loaded = false;
};

Progress& ShareProgress() {
    // A shared mapping stays common to parent and child after a fork, so the counts survive the
    // kill.
    void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return *new (memory) Progress;
}

void LoadLastSave(TestBed& game, Progress& progress) {
    game.Start();
    const int found = StampOf(Saved());
    // The second case is a game that was killed after its save had reached the file but before it
    // was counted.
    if (found != progress.lastSaved && found != progress.lastSaved + 1) {
        throw Fault(fmt::format("Save {} was written, but save {} was loaded", progress.lastSaved.load(), found));
    }
    progress.lastSaved = found;
    progress.loaded = true;
}

[[noreturn]] void SaveForEver(const std::string& folder, Progress& progress) {
    TestBed game(folder, 0);
    LoadLastSave(game, progress);
    while (true) {
        // Saves first and counts afterwards, so the file is at most one save ahead of lastSaved.
        // Counting first would make an interrupted save look like a lost one.
        Stamp(Saved(), progress.lastSaved + 1);
        DataManager::Instance->Save();
        game.Check();
        ++progress.lastSaved;
        game.Step();
    }
}

// One kill in ten does not wait for the game to be up, and so meets it caching its configuration.
void StartAndKill(const std::string& folder, Progress& progress, Random& random) {
    // Cleared before the process starts, or the wait below would take the previous game's success
    // for this one's.
    progress.loaded = false;
    const pid_t process = StartTrial({"the game", [&]() -> std::string { SaveForEver(folder, progress); }});
    const bool early = random.Index(10) == 0;
    int status = 0;
    bool ended = false;
    while (!early && !progress.loaded && !ended) {
        std::this_thread::sleep_for(microseconds(500));
        // Notices a game that ends by itself, which would otherwise be waited for without end if
        // it never loaded.
        ended = waitpid(process, &status, WNOHANG) == process;
    }
    if (!ended) {
        // Up to 20 ms once the game is loaded, and up to 200 ms from the start of the process for
        // an early kill.
        std::this_thread::sleep_for(microseconds(random.Between(0, early ? 10 * LongestLife : LongestLife)));
        kill(process, SIGKILL);
        waitpid(process, &status, 0);
    }
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        throw Fault("The game ended before it was killed");
    }
}

std::string KillWhileSaving(const Stage& stage, std::uint64_t seed, int kills) {
    Random random(seed);
    const TemporaryFolder folder;
    TestBed(folder.Path(), seed).WriteSave(stage.PlayerAt(PlayersLevel, random));
    Progress& progress = ShareProgress();
    int midWrite = 0;
    for (int i = 0; i < kills; ++i) {
        StartAndKill(folder.Path(), progress, random);
        midWrite += progress.loaded && folder.Has(Config::savedata_file + std::string(".tmp")) ? 1 : 0;
    }
    // One more start, since the last kill has not been followed by a load yet.
    TestBed game(folder.Path(), seed);
    LoadLastSave(game, progress);
    return fmt::format("{} kills, {} in the middle of a write, {} saves", kills, midWrite, progress.lastSaved.load());
}

// Plays, saves and restarts while nothing can be written. The argument puts the obstacle up and takes it down.
void PlayThroughObstacle(const Stage& stage, const TemporaryFolder& folder, const std::function<void(bool)>& obstruct) {
    Random random(0);
    TestBed game(folder.Path(), 0);
    game.allowedErrors = {"The game could not be saved", "The configuration could not be cached"};
    game.WriteSave(stage.PlayerAt(PlayersLevel, random));
    const auto playAndQuit = [&](int stamp) {
        Stamp(Saved(), stamp);
        game.Away(1.0);
        FindWayBack(game, random);
        game.Quit();
    };
    const auto startFrom = [&game](int stamp) {
        game.Start();
        if (StampOf(Saved()) != stamp) {
            throw Fault(fmt::format("Save {} is not the one that was loaded", stamp));
        }
    };

    startFrom(0);
    const std::string lastSave = folder.Read(Config::savedata_file);
    obstruct(true);
    playAndQuit(1);
    // Save 1 met the obstacle, so the game has to come up with save 0, and it has to do so while
    // the obstacle still stands.
    startFrom(0);
    DataManager::Instance->Save();
    if (game.allowedErrorCount == 0 || folder.Read(Config::savedata_file) != lastSave) {
        throw Fault("A save that had to fail went unreported, or changed the file");
    }
    obstruct(false);
    // With the obstacle gone, saving must work again without any repair: the next start has to
    // find save 2.
    playAndQuit(2);
    startFrom(2);
}

// The mount is this process's own, and goes with it.
bool MountSmallDisk(const std::string& folder) {
    // The mounts are made private first, so that the new one does not spread to the rest of the
    // system. Without the needed privileges this returns false, and the caller falls back on a
    // file size limit.
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") == 0;
}

void FillDisk(const TemporaryFolder& folder, bool full) {
    if (!full) {
        folder.Remove("filler");
        return;
    }
    const std::string block(4096, ' ');
    // The flush after each block brings a failed write to light at once, which ends the loop when
    // the disk is full.
    for (std::ofstream filler(folder.PathOf("filler")); filler << block << std::flush;) {
    }
}

// Like a full disk, this lets a write begin and stops it part of the way.
void LimitFileSize(bool limited) {
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves. A hard limit, once lowered, could not be raised again without
    // privileges.
    limit.rlim_cur = limited ? 1000 : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

std::string PlayOnFullDisk(const Stage& stage) {
    const TemporaryFolder folder;
    if (!MountSmallDisk(folder.Path())) {
        PlayThroughObstacle(stage, folder, LimitFileSize);
        return "under a limit on the size of files, since no disk can be mounted";
    }
    PlayThroughObstacle(stage, folder, std::bind_front(FillDisk, std::cref(folder)));
    // Detached while `folder` still exists, so that its clean-up finds the plain folder and not a
    // mount point.
    umount2(folder.Path().c_str(), MNT_DETACH);
    return "on a disk of 1 MiB";
}

// With its privileges, the superuser writes wherever it likes.
void DropPrivileges() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> none{};
    syscall(SYS_capset, &header, none.data());
}

std::string PlayInUnwritableFolder(const Stage& stage) {
    using std::filesystem::perms;
    DropPrivileges();
    const TemporaryFolder folder;
    PlayThroughObstacle(stage, folder, [&folder](bool locked) {
        // Reading and entering stay allowed, so the last save can still be loaded, but no file can
        // be created or renamed.
        std::filesystem::permissions(folder.Path(), locked ? perms::owner_read | perms::owner_exec : perms::owner_all);
    });
    return "without the right to write";
}

}  // namespace

std::vector<Trial> DiskTrials(const Stage& stage, std::uint64_t seed, int kills) {
    std::vector<Trial> trials{{"full disk", [&stage] { return PlayOnFullDisk(stage); }},
                              {"unwritable folder", [&stage] { return PlayInUnwritableFolder(stage); }}};
    // 120 kills become trials of 50, 50 and 20 with consecutive seeds. The closure copies `kills`
    // and `seed` as they stand in this round.
    for (; kills > 0; kills -= KillsPerFolder, ++seed) {
        trials.push_back({fmt::format("killed while saving, seed {}", seed),
                          [=, &stage] { return KillWhileSaving(stage, seed, std::min(kills, KillsPerFolder)); }});
    }
    return trials;
}

}  // namespace scrapline
