/*
 * Plays whole sessions against the save file q8.dat and checks what a start reads, repairs and
 * writes back. A typical test puts a save in the folder, starts the game, changes or reads the
 * live save through Saved(), leaves by Away() or Quit() and then looks at SavedOnDisk(). Failures
 * of the disk are switched on through outside, and the errors they cause are announced to log
 * beforehand. What one session leaves in the folder is the input of the next, so the order of
 * steps within a test matters.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/text/NumberHelper.h"
#include "data/DataManager.h"
#include "data/SaveCodec.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "progression/upgrades/UpgradeHelper.h"
#include "services/ads/AdsManager.h"
#include "support/FixtureFile.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

using Json = nlohmann::json;

class SavingTest : public GameTest {
protected:
    // Strong enough to earn something while he is away.
    [[nodiscard]] SaveData Veteran() const {
        SaveData save = TutorialDone();
        save.weaponDamage = 500.0;
        save.gemsAmount = 9.0;
        save.upgradeSaveData = {{.upgradeType = UpgradeType::Fitness, .level = 5, .levelDiff = 24}};
        // Stamped with the present, so that the time away in a test comes from its own Away()
        // calls.
        save.lastSave = device.Now();
        return save;
    }

    // A new player is not saved before the tutorial has begun its second step.
    void StartAndReachSaving() {
        Start();
        Wait(2.0);
    }

    [[nodiscard]] bool IsWelcomedBack() {
        // A false answer only means that the dialog did not come up within 1.5 s.
        return WaitUntil([] { return IsVisible("WelcomeBackDialog"); }, 1.5);
    }
};

TEST_F(SavingTest, EachSampleSaveIsPlayedAndWrittenBack) {
    for (const std::string name : {"fresh", "older", "veteran"}) {
        SCOPED_TRACE(name);
        const std::string bytes = FixtureFile("saves/" + name + ".dat");
        const SaveData sample = DecodeSave(bytes).value();
        folder.Write("q8.dat", bytes);
        StartAndReachSaving();
        // Copied right before Quit(), so that only the quit lies between this copy and the file.
        SaveData live = Saved();
        // The file holds the coins that are still in the air as though they had landed.
        live.softAmount += GameManager::Instance->CoinsInFlight();
        // Landing coins can also raise the record: with 100 held, a record of 100 and 8 in the
        // air, the file must show 108 in both fields.
        live.maxSoftAmount = std::max(live.maxSoftAmount, live.softAmount);
        Quit();
        SaveData written = SavedOnDisk();
        // Taking over lastSave leaves it out of the comparison, because the quit may stamp a later
        // time than the copy holds.
        written.lastSave = live.lastSave;
        EXPECT_EQ(written, live);
        // The comparison above would also pass if the sample had been dropped for a new player, so
        // these checks tie the result to the sample itself.
        EXPECT_EQ(written.level, sample.level);
        EXPECT_EQ(written.gemsAmount, sample.gemsAmount);
        EXPECT_EQ(written.appStarts, sample.appStarts + 1);
    }
}

TEST_F(SavingTest, TheRepairFillsGapsAndKeepsTheRest) {
    SaveData save = Veteran();
    save.upgradeSaveData.push_back({.upgradeType = UpgradeType::Trading, .level = 8, .value = 17.0});
    save.equippedItemsSaveData = {{ItemCategory::Head, ItemName::RedBandana}};
    save.unlockedItems = {{.id = ItemName::RedBandana}};
    save.questSaveData = QuestSaveData{.questId = 3};
    save.questsSaveData = {{.questId = 1}, {.questId = 2}};
    save.mapLevel = 7;
    save.level = save.curLevel = 500;
    folder.Write("q8.dat", EncodeSave(save));
    // One frame is enough for the quest records, which are checked before loading has finished.
    BeginStart();
    Step();
    // The single record 3 is appended behind 1 and 2, and its old field is emptied.
    ASSERT_EQ(Saved().questsSaveData.size(), 3U);
    EXPECT_EQ(Saved().questsSaveData.back().questId, 3);
    EXPECT_FALSE(Saved().questSaveData);

    ASSERT_TRUE(WaitUntil(IsDataLoaded));
    Wait(0.5);
    // Two records were saved, Fitness and Trading. The other five are filled in with a new
    // player's values, such as 35 for Luck, while Trading keeps its 17.
    EXPECT_EQ(Saved().upgradeSaveData.size(), 7U);
    EXPECT_EQ(UpgradeHelper::Record(UpgradeType::Trading).value, 17.0);
    EXPECT_EQ(UpgradeHelper::Record(UpgradeType::Luck).value, 35.0);
    EXPECT_EQ(Saved().equippedItemsSaveData.size(), 6U);
    EXPECT_EQ(Saved().equippedItemsSaveData.at(ItemCategory::Head), ItemName::RedBandana);
    // mapLevel 7 falls back to 0 and curLevel is cut from 500 to the last index of the first enemy
    // list, but level keeps its 500.
    EXPECT_EQ(Saved().mapLevel, 0);
    EXPECT_EQ(Saved().curLevel, std::ssize(Content().enemies.front()) - 1);
    EXPECT_EQ(Saved().level, 500);
}

TEST_F(SavingTest, ASaveOfAbsurdNumbersCanStillBePlayed) {
    SaveData save = Veteran();
    save.softAmount = save.health = save.weaponDamage = save.softResetTradingValue = NAN;
    save.timeTotal = save.forgingSuccessBooster = save.idleTimeBonus = NAN;
    save.gemsAmount = INFINITY;
    // At these limits even a step of one can overflow a signed int, which is undefined behaviour:
    // counting this start on top of INT_MAX, or taking one from INT_MIN.
    save.level = save.curLevel = save.mapLevel = INT_MIN;
    save.appStarts = INT_MAX;
    save.upgradeSaveData = {{.upgradeType = UpgradeType::MaxDamage, .level = 3, .value = NAN},
                            {.upgradeType = UpgradeType::Fitness, .level = INT_MIN, .levelDiff = INT_MIN}};
    Start(save);
    EXPECT_EQ(Saved().forgingSuccessBooster, 1.0F);
    // A value of NaN is replaced by the 10 a new player starts with, although the record is at
    // level 3.
    EXPECT_EQ(UpgradeHelper::Record(UpgradeType::MaxDamage).value, 10.0);
    EXPECT_TRUE(std::isfinite(Saved().gemsAmount));
    for (int tap = 0; tap < 30; ++tap) {
        Tap({360.0F, 700.0F});
        Wait(0.1);
    }
    // These comparisons also catch a leftover NaN, since NaN > 0.0 is false and coins added to NaN
    // stay NaN.
    EXPECT_TRUE(WaitUntil([] { return Saved().softAmount > 0.0; }));
    EXPECT_GT(Saved().health, 0.0);
    EXPECT_GT(Saved().timeTotal, 0.0F);
}

TEST_F(SavingTest, AnUnreadableSaveIsKeptBesideTheNewOne) {
    const std::string cutShort = EncodeSave(Veteran()).substr(0, 900);
    log.ExpectError("Error loading data - Serialization:\n");
    for (const std::string& bytes : {cutShort, std::string()}) {
        folder.Write("q8.dat", bytes);
        StartAndReachSaving();
        Quit();
        // A count of 1 shows that the file was written for a new player.
        EXPECT_EQ(SavedOnDisk().appStarts, 1);
    }
    // Files set aside do not replace one another: the first gets the plain suffix, the next one
    // .2. An empty file is kept like a damaged one.
    EXPECT_EQ(folder.Read("q8.dat.unreadable"), cutShort);
    EXPECT_EQ(folder.Read("q8.dat.unreadable.2"), "");

    // The file of the last round has to go first, since a file and a folder cannot share one name.
    folder.Remove("q8.dat");
    folder.Write("q8.dat/inside", "a folder cannot be opened as a save");
    log.ExpectError("Error loading data - Exception:\n");
    StartAndReachSaving();
    Quit();
    EXPECT_TRUE(folder.Has("q8.dat.unreadable.3/inside"));
}

TEST_F(SavingTest, AnUnreadableSaveThatCannotBeMovedIsNotWrittenOver) {
    folder.Write("q8.dat", "damaged");
    log.ExpectError("Error loading data");
    log.ExpectError("could not be saved");
    // While the damaged file cannot be moved aside, saving is refused, so leaving the game does
    // not touch it.
    outside.renamesFail = true;
    StartAndReachSaving();
    Away(1.0);
    EXPECT_EQ(folder.Read("q8.dat"), "damaged");

    // The move is tried again on a later save and not just at start-up, so this quit first sets
    // the damaged file aside and then writes the new one.
    outside.renamesFail = false;
    Quit();
    EXPECT_EQ(folder.Read("q8.dat.unreadable"), "damaged");
    EXPECT_TRUE(SavedOnDisk().userInited);
}

TEST_F(SavingTest, AFullDiskCostsNeitherTheOldSaveNorTheGame) {
    outside.writesFail = true;
    log.ExpectError("could not be cached");
    log.ExpectError("could not be saved");
    Start(Veteran());
    Saved().gemsAmount = 20.0;
    Away(1.0);
    // The failed write leaves the old file whole with its 9 gems, and the 20 stay in the live save
    // until a write succeeds.
    EXPECT_EQ(SavedOnDisk().gemsAmount, 9.0);

    outside.writesFail = false;
    Away(1.0);
    EXPECT_EQ(SavedOnDisk().gemsAmount, 20.0);
}

TEST_F(SavingTest, TheTutorialSavesOnlyInItsSecondStep) {
    for (const auto& [finished, saves] : {std::pair{std::vector{1}, true}, {{1, 2}, false}}) {
        SaveData save = TutorialDone();
        save.tutorialStep = finished;
        Start(save);
        // The current step follows the finished ones: {1} gives step 2, which saves, and {1, 2}
        // gives step 3, which does not.
        const int step = static_cast<int>(finished.size()) + 1;
        ASSERT_TRUE(WaitUntil([step] { return TutorialManager::Instance->CurStep() == step; }));
        Saved().gemsAmount = 5.0;
        Away(1.0);
        EXPECT_EQ(SavedOnDisk().gemsAmount == 5.0, saves) << "step " << step;
    }
}

TEST_F(SavingTest, AfterResetTheFileStaysDeleted) {
    Start(Veteran());
    DataManager::Instance->Reset();
    EXPECT_EQ(Saved().gemsAmount, 0.0);
    EXPECT_EQ(Saved().weaponDamage, 10.0);
    // Pausing and quitting both save as a rule, and either would bring the file back if it still
    // did so after the reset.
    Away(1.0);
    Quit();
    EXPECT_FALSE(folder.Has("q8.dat"));
}

TEST_F(SavingTest, LeavingAtAnyMomentOfStartUpCostsNeitherProgressNorTheTimeAway) {
    const SaveData save = Veteran();
    folder.Write("q8.dat", EncodeSave(save));
    Away(3600.0);
    int framesWithAGame = 0;
    // Start-up is cut off after 0 frames, then 1, then 2 and so on, until three rounds have got as
    // far as a GameManager. That covers the moments around its creation without a fixed number of
    // frames.
    for (int frames = 0; framesWithAGame < 3; ++frames) {
        SCOPED_TRACE(frames);
        BeginStart();
        Step(frames);
        framesWithAGame += GameManager::Instance ? 1 : 0;
        Away(1.0);
        Quit();
        EXPECT_EQ(SavedOnDisk().gemsAmount, save.gemsAmount);
        // The hour away has not been offered yet, and a newer lastSave would swallow it. The
        // rounds build on one file, so a wrong stamp would spoil the later ones too.
        ASSERT_EQ(SavedOnDisk().lastSave, save.lastSave);
    }
    Start();
    EXPECT_TRUE(IsWelcomedBack());
}

TEST_F(SavingTest, PausingJustBeforeTheWelcomeOffersTheTimeAwayOnce) {
    Start(Veteran());
    Away(3600.0);
    // After 0.9 s the dialog is still to come, so the second pause falls between the return and
    // the welcome.
    Wait(0.9);
    Away(1.0);
    ASSERT_TRUE(IsWelcomedBack());
    EXPECT_FALSE(GameManager::Instance->IsIdleRewardDue());
    Restart();
    EXPECT_FALSE(IsWelcomedBack());
}

TEST_F(SavingTest, LeavingSchedulesOneReminderForEachTriggerTime) {
    Configure("/game_data/settings/idle_initial_time", "2");
    Configure("/game_data/notifications", R"({"enabled": true, "trigger_times": [3600, 86400, 0.9],
        "titles": ["{0} coins"], "texts": ["Fetch {0}"], "titles_no_damage": ["No {0}"], "texts_no_damage": ["None"]})");
    Start(Veteran());
    const auto rewardFor = [](int seconds) {
        return NumberHelper::ReturnFormattedNumber(GameManager::Instance->CalculateIdleReward(seconds, false), 100,
                                                   false);
    };
    // Leaving twice must replace the schedule: three trigger times would otherwise give six
    // reminders.
    Away(0.0);
    Away(0.0);

    const Json schedule = Json::parse(folder.Read("notifications.json"));
    EXPECT_EQ(schedule["channels"], Json::parse(R"([{"id": "1", "name": "Default Channel",
        "description": "Generic notifications", "importance": "low"}])"));
    const Json& reminders = schedule["notifications"];
    ASSERT_EQ(reminders.size(), 3U);
    EXPECT_EQ(reminders[0]["title"], rewardFor(3600) + " coins");
    // The idle time is capped at 2 hours here, so the reminder due after 86400 s promises the
    // reward for 7200 s.
    EXPECT_EQ(reminders[1]["text"], "Fetch " + rewardFor(7200));
    EXPECT_THAT(reminders[1]["time"].get<std::string>(), testing::StartsWith("2026-03-02T12:00:00"));
    // The trigger of 0.9 s takes the texts for no damage, and their {0} is left as written.
    EXPECT_EQ(reminders[2]["title"], "No {0}");

    // Without a text to choose from, the third reminder is left out and the other two remain.
    Configure("/game_data/notifications/texts_no_damage", "[]");
    Restart();
    Quit();
    EXPECT_EQ(Json::parse(folder.Read("notifications.json"))["notifications"].size(), 2U);
}

TEST_F(SavingTest, ThePauseOfAnAdIsNotLeaving) {
    Start(Veteran());
    ASSERT_TRUE(WaitUntil([] { return AdsManager::Instance->CanTakeOffer(); }));
    Saved().gemsAmount = 20.0;
    // False means that no skipit was spent and an ad is on its way.
    ASSERT_FALSE(AdsManager::Instance->SpendSkipitOrShowAd(AdType{}));
    ASSERT_TRUE(WaitUntil([] { return IsVisible("SystemAd"); }));
    EXPECT_EQ(SavedOnDisk().gemsAmount, 9.0);
    EXPECT_FALSE(folder.Has("notifications.json"));
    EXPECT_THAT(RequestedUrls("&type=quit"), testing::IsEmpty());

    // Quitting while the ad is up does count as leaving, so the 20 gems reach the file now.
    Quit();
    EXPECT_EQ(SavedOnDisk().gemsAmount, 20.0);
}

}  // namespace
}  // namespace scrapline
