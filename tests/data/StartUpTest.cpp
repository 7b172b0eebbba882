/*
 * Checks what a start makes of the save, the cloud copy, the device's language and the
 * configuration. The first fixture patches the configuration and looks at the save that results.
 * The second keeps three copies of the configuration, told apart by player_hp, and sees which of
 * them the backend's answer or silence leads to. Patches, files and replies have to be in place
 * before the start or reload that reads them, and what one session leaves in the folder reaches
 * the next session of the same test.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/events/EventSubscriptions.h"
#include "data/Config.h"
#include "data/DataManager.h"
#include "data/SaveCodec.h"
#include "data/Shortcuts.h"
#include "gameplay/enemies/EnemyManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace scrapline {
namespace {

using Json = nlohmann::ordered_json;
using testing::MatchesRegex;

class StartUpTest : public GameTest {};

TEST_F(StartUpTest, AnEmptyFolderGivesANewPlayerWhomTheNextStartContinues) {
    PatchConfig(R"({"game_data": {"settings": {"start_coins": 70, "start_gems": 3, "player_hp": 640}}})");
    Start();
    EXPECT_NE(EnemyManager::Instance->FrontEnemy(), nullptr);
    EXPECT_FALSE(device.screenMaySleep);
    // The id has the form of a UUID in capitals: 8 hexadecimal digits, three groups of 4, then 12.
    EXPECT_THAT(Saved().userId, MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_EQ(Saved().softAmount, 70.0);
    EXPECT_EQ(Saved().hardAmount, 3.0);
    EXPECT_EQ(Saved().health, 640.0);
    EXPECT_EQ(Saved().weaponDamage, 10.0);
    EXPECT_EQ(Saved().version, 1);
    EXPECT_EQ(Saved().appStarts, 1);
    using enum UpgradeType;
    // Type, level and value come first, and members left out keep their defaults, so Health is a
    // type and nothing else. Comparing whole vectors also fixes the order of the records.
    const std::vector<UpgradeSaveData> upgrades{{Fitness, 0, 0.0, 19},
                                                {MinDamage, 0, 5.0},
                                                {MaxDamage, 0, 10.0},
                                                {Luck, 0, 35.0, 10, true},
                                                {Blacksmith, 0, 82.0, 5, true},
                                                {Trading, 0, 1.0},
                                                {Health}};
    EXPECT_EQ(Saved().upgradeSaveData, upgrades);

    Wait(2.5);
    Saved().softAmount = 1234.0;
    const std::string userId = Saved().userId;
    Restart();
    EXPECT_FALSE(device.capturesCrashes);
    EXPECT_EQ(Saved().userId, userId);
    EXPECT_EQ(Saved().softAmount, 1234.0);
    EXPECT_EQ(Saved().appStarts, 2);
    // Play time grows in whole seconds: the 2.5 s before the restart count as 2.0, and the
    // unfinished half second is not carried over.
    EXPECT_EQ(Saved().timeTotal, 2.0F);
    EXPECT_EQ(Saved().playDuration, 2.0F);
}

TEST_F(StartUpTest, TheFirstRunTakesTheDevicesLanguageIfThereAreTextsForIt) {
    PatchConfig(R"({"game_data": {"settings": {"play_dwarf_speech_when_not_english": false},
                                  "translations": {"de-DE": {"a": "b"}, "ru-RU": null}}})");
    // ru-RU is listed without texts, so the language falls back to en while speech stays off as
    // for de. ja is not listed at all and gets en with speech on.
    for (const auto& [spoken, language, speech] :
         {std::tuple{"de", "de-DE", false}, {"ru", "en", false}, {"ja", "en", true}}) {
        device.language = spoken;
        // No round lasts long enough for a new player to be saved, so each start is a first run
        // again.
        Start();
        EXPECT_EQ(Saved().currentLanguage, language) << spoken;
        EXPECT_EQ(Saved().allowDwarfSpeech, speech) << spoken;
    }
}

TEST_F(StartUpTest, TheFirstEnemyTestStartsRichDressedAndDoomed) {
    PatchConfig(R"({"game_data": {"settings": {"first_enemy_special_test": true, "tut_first_enemy_level": 2,
                                               "tut_last_enemy_attacks_to_kill_player": 8, "player_hp": 640}}})");
    Configure("/game_data/enemies/0/44/damage", "5000");
    Start();
    EXPECT_EQ(Saved().curLevel, 2);
    EXPECT_EQ(Saved().softAmount, 500'000.0);
    // This is 8 * 4,999, just under eight hits of 5,000: seven leave 4,992 and the eighth kills.
    EXPECT_EQ(Saved().health, 39'992.0);
    EXPECT_EQ(Settings().playerHp, 39'992.0);
    // The computed health replaces playerHp in the settings, and the configured 640 survives only
    // in the backup.
    EXPECT_EQ(Settings().playerHpBackup, 640.0);
    EXPECT_EQ(Saved().unlockedItems.size(), Content().customizeItems.size());
    // No later item can take the place of the last one in its category, so it must be worn if
    // items are put on in list order.
    const CustomizeItem& last = Content().customizeItems.back();
    EXPECT_EQ(Saved().equippedItemsSaveData.at(last.category), last.id);
}

TEST_F(StartUpTest, ALaterStartIntroducesRageAndCanUnlockEveryItem) {
    PatchConfig(R"({"game_data": {"settings": {"rage_show_on_enemy": 4, "all_items_unlocked": true}}})");
    SaveData save = TutorialDone();
    save.unlockedItems = {{}};
    // Level 3 is one short of rage_show_on_enemy and level 4 just reaches it, so the boundary
    // itself counts.
    for (const int level : {3, 4}) {
        save.level = save.curLevel = level;
        Start(save);
        EXPECT_EQ(Saved().rageIntroduced, level == 4);
    }
    EXPECT_EQ(Saved().unlockedItems.size(), Content().customizeItems.size());
}

TEST_F(StartUpTest, TheCloudCopyWinsOnlyWithMorePlayTime) {
    SaveData local = TutorialDone();
    local.timeTotal = 100.0F;
    local.gemsAmount = 1.0;
    const auto cloudCopy = [&](float timeTotal) {
        SaveData copy = local;
        copy.timeTotal = timeTotal;
        copy.gemsAmount = 2.0;
        copy.appStarts = 7;
        return EncodeSave(copy);
    };
    // None of these has more play time than the local 100: equal time is not enough, a comparison
    // with NaN is false, and the last two cannot be decoded.
    for (const std::string& loser : {cloudCopy(100.0F), cloudCopy(NAN), std::string(), std::string("rubbish")}) {
        folder.Write("cloud/q8.dat", loser);
        Start(local);
        EXPECT_EQ(Saved().gemsAmount, 1.0);
    }

    folder.Write("cloud/q8.dat", cloudCopy(101.0F));
    // The copy with 101 would win, but it is out of reach while the sign-in fails.
    outside.signInFails = true;
    Start(local);
    EXPECT_EQ(Saved().gemsAmount, 1.0);
    outside.signInFails = false;
    Start(local);
    EXPECT_EQ(Saved().gemsAmount, 2.0);
    // The 7 starts of the cloud copy plus this one. The copy also goes through the same repair as
    // a local save, which gives it all seven upgrade records.
    EXPECT_EQ(Saved().appStarts, 8);
    EXPECT_EQ(Saved().upgradeSaveData.size(), 7U);

    // Infinite play time could beat the local save at each start, so the 3 gems gained after it
    // was seen have to outlast a restart.
    folder.Write("cloud/q8.dat", cloudCopy(INFINITY));
    Start(local);
    Saved().gemsAmount = 3.0;
    Restart();
    EXPECT_EQ(Saved().gemsAmount, 3.0);
}

// Counts the DATA_LOADED events that arrive once it has been enabled.
class DataLoadedCounter : public Component {
public:
    int count = 0;

private:
    void OnEnable() override { _events.Listen(EventManagerEnum::DATA_LOADED, &DataLoadedCounter::Count); }
    void Count() { ++count; }

    EventSubscriptions _events{this};
};

TEST_F(StartUpTest, AReloadAnnouncesTheNewDataInTheSameSceneAndTimeStillCountsOnce) {
    Start(TutorialDone());
    // Spawned after Start(), so the load of the start itself is not counted and the 1 below
    // belongs to the reload.
    const Handle<DataLoadedCounter> counter =
        Engine::Current()
            .Scene()
            .Spawn("Counter", [](SceneObject& object) { object.Add<DataLoadedCounter>(); })
            .Find<DataLoadedCounter>();
    Configure("/game_data/settings/player_hp", "777");
    DataManager::Instance->ReloadData();
    Wait(3.5);
    // The handle is still valid only because the reload kept the scene and the objects in it.
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(Settings().playerHp, 777.0);
    // The 3.5 s give three whole seconds. A second timer started by the reload would bring the
    // total to about 6.
    EXPECT_EQ(Saved().timeTotal, 3.0F);
}

TEST_F(StartUpTest, WithoutAnyReadableConfigurationTheTitleStaysAndTheSaveIsUntouched) {
    const std::string bytes = EncodeSave(TutorialDone());
    folder.Write("q8.dat", bytes);
    outside.builtInConfig = "{";
    log.ExpectError("JSON Reader Exception:\n");
    log.ExpectError("DataManager");
    BeginStart();
    Wait(61.0);
    EXPECT_TRUE(Shows("SCRAPLINE"));
    EXPECT_EQ(RequestedUrls("&type=invoke").size(), 1U);
    Quit();
    // Comparing the bytes shows that not even the count of starts was written.
    EXPECT_EQ(folder.Read("q8.dat"), bytes);
}

// The three copies of the configuration differ in the player's health.
class ConfigChoiceTest : public GameTest {
protected:
    // The values serve as player_hp: Document() writes them into a copy, and ExpectChoice() reads
    // them back to tell which copy was taken.
    enum Copy { BuiltIn = 101, Cached = 102, Downloaded = 103 };

    ConfigChoiceTest() {
        launch.backendUrl = server.Url();
        outside.builtInConfig = Document(BuiltIn);
    }

    [[nodiscard]] std::string Document(Copy copy, std::string_view mergePatch = "{}") const {
        Json document = Json::parse(ConfigText());
        document["game_data"]["settings"]["player_hp"] = static_cast<int>(copy);
        // A merge patch replaces arrays whole, so {"enemies": [[]]} leaves a single empty list and
        // none of the old enemies.
        document.merge_patch(Json::parse(mergePatch));
        return document.dump();
    }

    // Stops short of the game's scene.
    void ExpectChoice(Copy copy, std::string_view error = "") {
        CapturedLog roadLog;
        if (!error.empty()) {
            roadLog.ExpectError(std::string(error));
        }
        BeginStart();
        ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(DataManager::Instance); }));
        // Has to be set after the manager exists and before loading ends, or the game's scene
        // would follow.
        DataManager::Instance->preventLoadingGameScene = true;
        ASSERT_TRUE(WaitUntil(IsDataLoaded));
        EXPECT_EQ(Settings().playerHp, static_cast<int>(copy));
        chosenAt = Time::Real();
        // The cache is written once the fight would be on the screen.
        Wait(1.1);
        // Whole texts can be compared because ordered_json keeps the order of the keys. The chosen
        // copy must also have replaced whatever was cached before.
        EXPECT_TRUE(folder.Read("data.json") == Document(copy));
    }

    LoopbackServer server;
    double chosenAt = 0.0;
};

TEST_F(ConfigChoiceTest, EachAnswerOfTheBackendLeadsToItsCopy) {
    const auto download = [this](std::string_view patch) { return Document(Downloaded, patch); };
    // A document that is too old or lacks something the game needs leads to the built-in copy, as
    // does text that is not JSON, even with a sound cache at hand. An empty, null or wrongly
    // shaped answer and an error status lead to the cache.
    const struct {
        std::string what;
        std::string body;
        Copy copy;
        std::string error = {};
        int status = 200;
    } roads[] = {
        {"sound", download("{}"), Downloaded},
        {"too old", download(R"({"version": 14})"), BuiltIn},
        {"no prestige", download(R"({"game_data": {"prestige_upgrades": []}})"), BuiltIn},
        {"no drone", download(R"({"game_data": {"settings": {"drone_damage": 0}}})"), BuiltIn},
        {"no wheel", download(R"({"game_data": {"settings": {"ads_settings": {"reward_wheel_gems_range": []}}}})"),
         BuiltIn},
        {"no levels", download(R"({"game_data": {"enemies": [[]]}})"), BuiltIn, "cannot be played"},
        {"a web page", "<html></html>", BuiltIn, "JSON Reader Exception:\n"},
        {"empty", "", Cached, "Other Exception:\n"},
        {"null", "null", Cached, "Other Exception:\n"},
        {"no game data", R"({"version": 15})", Cached, "Other Exception:\n"},
        {"a wrong type", download(R"({"game_data": {"quests": 3}})"), Cached, "Other Exception:\n"},
        {"an error status", download("{}"), Cached, "", 500},
    };
    const std::string cached = Document(Cached);
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        // Written anew for each road, since the round before has put its own choice into the
        // cache.
        folder.Write("data.json", cached);
        server.Reply("/settings.php", road.body, road.status);
        ExpectChoice(road.copy, road.error);
    }
}

TEST_F(ConfigChoiceTest, WithTheBackendDownOnlyASoundCacheIsUsed) {
    launch.backendUrl = LoopbackServer::DeadUrl();
    // There is no cache yet, which leaves only the built-in copy.
    ExpectChoice(BuiltIn);
    for (const auto& [cache, copy, error] : {std::tuple{Document(Cached), Cached, ""},
                                             {Document(Cached, R"({"version": 14})"), BuiltIn, ""},
                                             {"{\"version\": 15, \"game", BuiltIn, ""},
                                             {"{\"version\": 15}", BuiltIn, "cannot be played"}}) {
        SCOPED_TRACE(cache.substr(0, 30));
        folder.Write("data.json", cache);
        ExpectChoice(copy, error);
    }
}

TEST_F(ConfigChoiceTest, ABackendThatNeverAnswersGetsFiveSeconds) {
    folder.Write("data.json", Document(Cached));
    server.NeverAnswer("/settings.php");
    requestPatience = std::chrono::milliseconds(20);
    ExpectChoice(Cached);
    // Allows 5.0 to 5.4 s, which leaves room for the frames around the wait.
    EXPECT_NEAR(chosenAt, 5.2, 0.2);
}

TEST_F(ConfigChoiceTest, AGameClosedBeforeTheCacheIsWrittenStillWritesIt) {
    server.Reply("/settings.php", Document(Downloaded));
    BeginStart();
    ASSERT_TRUE(WaitUntil(IsDataLoaded));
    // Shows that the file was not there yet, so the one found below comes from Quit().
    EXPECT_FALSE(folder.Has("data.json"));
    Quit();
    EXPECT_TRUE(folder.Read("data.json") == Document(Downloaded));
}

TEST_F(ConfigChoiceTest, TheRequestEscapesTheUserIdAndTheReferrer) {
    server.Reply("/settings.php", Document(Downloaded));
    SaveData save = TutorialDone();
    save.userId = "A&B";
    folder.Write("q8.dat", EncodeSave(save));
    ExpectChoice(Downloaded);
    outside.installReferrer = "utm=x&y";
    ExpectChoice(Downloaded);

    // Unescaped, the & in the id would end user_id at A and begin another parameter.
    const std::string target = "/settings.php?app=and.q8&user_id=A%26B&ver=" + Config::GetAppVer();
    const auto requests = server.Requests("/settings.php");
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].target, target);
    // The hexadecimal digits of an escape may be in either case, %3D or %3d. The first request has
    // no source parameter because there was no referrer.
    EXPECT_THAT(requests[1].target, testing::StrCaseEq(target + "&source=utm%3Dx%26y"));
}

}  // namespace
}  // namespace scrapline
