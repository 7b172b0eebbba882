/*
 * Checks the settings dialog: its switches, notices and links and the resets that start the game
 * over. `LongRun` builds a rich save, and `ExpectStartedOver` states what a reset must take from
 * it and what it must leave, with the Trading bonus as the one figure that differs between resets.
 * Results are often read after a restart or from disk, because a reset that lived only in memory
 * would be lost. Several tests also guard the level of Trading that opens the reset.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/popups/PopupManager.h"
#include "data/Config.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Dropdown.h"
#include "support/GameTest.h"
#include "ui/settings/UIPopupSettings.h"

namespace scrapline {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class SettingsTest : public GameTest {
protected:
    // The figures are chosen to give sums that are easy to tell apart: 41 points and 9 to claim
    // make 50, and a Trading bonus of 30 with 25 from this run makes 55. Music and sound are off
    // because a reset must leave them so.
    [[nodiscard]] SaveData LongRun() const {
        SaveData save = TutorialDone();
        save.level = 9;
        save.softAmount = 5000.0;
        save.gemsAmount = 14.0;
        save.hardAmount = 7.0;
        save.prestigeAmount = 41.0;
        save.prestigeAmountToClaim = 9.0;
        save.softResetTradingValue = 30.0;
        save.weaponDamage = 12.0;
        save.timeTotal = 5000.0F;
        save.skipitIntroductionDone = true;
        save.allowMusic = save.allowSound = false;
        save.upgradeSaveData = {{.upgradeType = UpgradeType::Trading, .level = 24, .value = 25.0}};
        return save;
    }

    // The Trading level that opens a new tour, as the configuration that the next start takes gives it.
    [[nodiscard]] int TourGate() const {
        // `at` throws when a key is missing, so this must be called before a test takes the gate
        // out of the configuration.
        return nlohmann::json::parse(ConfigText())
            .at("game_data")
            .at("settings")
            .at("soft_reset_enabled_after_trade_level")
            .get<int>();
    }

    void Open() {
        Press("TopBar/Settings");
        Wait(0.3);
    }

    void Close() {
        Press("SettingsDialog/Panel/Close");
        Wait(0.3);
    }

    // What a reset of `LongRun` must leave.
    static void ExpectStartedOver(const SaveData& save, double tradingBonus) {
        // Level, coins and damage go back to a new player's values, while gems, skipits, the time
        // played and the sound switches stay. The 50 points are the 41 owned plus the 9 that were
        // waiting. The time is a lower bound because the game goes on counting.
        EXPECT_EQ(save.softResetTradingValue, tradingBonus);
        EXPECT_EQ(save.level, 0);
        EXPECT_EQ(save.softAmount, 0.0);
        EXPECT_EQ(save.weaponDamage, 10.0);
        EXPECT_EQ(save.prestigeAmount, 50.0);
        EXPECT_EQ(save.prestigeAmountToClaim, 0.0);
        EXPECT_EQ(save.gemsAmount, 14.0);
        EXPECT_EQ(save.hardAmount, 7.0);
        EXPECT_GE(save.timeTotal, 5000.0F);
        EXPECT_EQ(save.persistentData.softResets, 1);
        EXPECT_FALSE(save.allowMusic);
        EXPECT_FALSE(save.allowSound);
    }
};

TEST_F(SettingsTest, EachSwitchActsAtOnceAndIsRemembered) {
    Start(TutorialDone());
    Open();
    EXPECT_EQ(Engine::Current().targetFrameRate, 60);
    const std::array<std::string, 4> switches{"Panel/Music", "Panel/Sound", "Panel/Performance", "Panel/Speech"};
    // The switches go off one after the other and stay off, so each round also checks those not
    // yet pressed. After the second press, for example, music and sound are off while the frame
    // rate is still 60 and speech is on.
    for (std::size_t pressed = 0; pressed < switches.size(); ++pressed) {
        Press(switches[pressed]);
        EXPECT_TRUE(IsVisible(switches[pressed] + "/Off"));
        EXPECT_FALSE(IsVisible(switches[pressed] + "/On"));
        EXPECT_FALSE(Saved().allowMusic);
        EXPECT_EQ(Saved().allowSound, pressed < 1);
        EXPECT_EQ(Engine::Current().targetFrameRate, pressed < 2 ? 60 : -1);
        EXPECT_EQ(Saved().allowDwarfSpeech, pressed < 3);
    }

    // The switches must come back from the save, and the frame rate must be applied before the
    // dialog is opened.
    Restart();
    EXPECT_EQ(Engine::Current().targetFrameRate, -1);
    Open();
    for (const std::string& name : switches) {
        EXPECT_TRUE(IsVisible(name + "/Off")) << name;
    }
    Press("Panel/Performance");
    EXPECT_EQ(Saved().performance, 60);
}

// A save may hold a value that the switch never writes. The switch then shows what the game does with it.
TEST_F(SettingsTest, TheFrameRateSwitchShowsTheRateThatRuns) {
    // Only 60 counts as high. The values 30, 0 and 120 run at -1 like -1 itself, and the first
    // press from any of them goes to 60.
    for (const int performance : {30, 0, 120, -1, 60}) {
        SCOPED_TRACE(performance);
        SaveData save = TutorialDone();
        save.performance = performance;
        Start(save);
        Open();
        const bool high = performance == 60;
        EXPECT_EQ(Engine::Current().targetFrameRate, high ? 60 : -1);
        EXPECT_EQ(IsVisible("Panel/Performance/On"), high);
        EXPECT_EQ(IsVisible("Panel/Performance/Off"), !high);

        Press("Panel/Performance");
        EXPECT_EQ(Saved().performance, high ? -1 : 60);
        EXPECT_EQ(Engine::Current().targetFrameRate, high ? -1 : 60);
    }
}

TEST_F(SettingsTest, EachNoticeShowsAtOneOpeningOnly) {
    Configure("/game_data/settings/quests_feature_unlock", "3");
    SaveData save = TutorialDone();
    save.level = 3;
    Start(save);
    // One call is one full opening. Both badges are read while the dialog is up, and a notice
    // counts as seen by the next call.
    const auto noticesAtOpening = [this] {
        Open();
        const std::pair shown{IsVisible("Links/Badge"), IsVisible("SoftReset/Face/Badge")};
        Close();
        return shown;
    };
    EXPECT_EQ(noticesAtOpening(), std::pair(false, false));
    // The setting is 3 and level 3 raised nothing; the community notice comes one level later.
    Saved().level = 4;
    EXPECT_EQ(noticesAtOpening(), std::pair(true, false));
    // The prestige notice sits on the reset's button, which stays shut until Trading has come far enough.
    Saved().prestigeEnabled = true;
    EXPECT_EQ(noticesAtOpening(), std::pair(false, false));
    EXPECT_FALSE(IsVisible("TopBar/Settings/Face/Badge"));
    Saved().softAmount = 1e12;
    Press("BottomBar/Upgrades");
    Press("SoldierTab");
    for (int bought = 0; !UIPopupSettings::IsSoftResetOpen(); ++bought) {
        // Bounds the loop: if the reset is still shut after as many purchases as the gate demands,
        // the test fails and does not buy on forever.
        ASSERT_LT(bought, Settings().softResetEnabledAfterTradeLevel) << "Trading is bought and the reset stays shut";
        Press("Trading/Buy");
    }
    Press("UpgradeDialog/Panel/Close");
    Wait(0.3);
    EXPECT_TRUE(IsVisible("TopBar/Settings/Face/Badge"));
    EXPECT_EQ(noticesAtOpening(), std::pair(false, true));
    EXPECT_EQ(noticesAtOpening(), std::pair(false, false));
    EXPECT_FALSE(IsVisible("TopBar/Settings/Face/Badge"));
}

// The community notice sits on the links, so it waits for a build that has some.
TEST_F(SettingsTest, WithoutLinksTheGearRaisesNoCommunityNotice) {
    UnsetTheLinks();
    SaveData save = TutorialDone();
    save.level =
        nlohmann::json::parse(ConfigText()).at("game_data").at("settings").at("quests_feature_unlock").get<int>() + 1;
    Start(save);
    EXPECT_FALSE(IsVisible("TopBar/Settings/Face/Badge"));
    Open();
    EXPECT_FALSE(IsVisible("Links/Badge"));
    Close();
    // Openings without links must not use the notice up, or it could not appear once a build has a
    // link.
    EXPECT_FALSE(Saved().persistentData.showedSettingsNotifications);

    // One link is enough to bring the notice back, and the next opening then uses it up.
    Config::chat_invite_url = "https://example.org/chat";
    Restart();
    EXPECT_TRUE(IsVisible("TopBar/Settings/Face/Badge"));
    Open();
    EXPECT_TRUE(IsVisible("Links/Badge"));
    Close();
    EXPECT_FALSE(IsVisible("TopBar/Settings/Face/Badge"));
}

TEST_F(SettingsTest, TheLinksThatHaveATargetOpenIt) {
    Start(TutorialDone());
    Open();
    Press("Buttons/News");
    Quit();

    // Empties the target and keeps the former one for the comparison below. The list of opened
    // addresses spans both starts, so the page opened in the first comes first.
    const std::string news = std::exchange(Config::social_page_url, "");
    Start(TutorialDone());
    Open();
    Press("Buttons/Photos");
    Press("Buttons/Chat");
    EXPECT_FALSE(IsVisible("Buttons/News"));
    EXPECT_THAT(device.openedUrls, testing::ElementsAre(news, Config::photo_profile_url, Config::chat_invite_url));
}

TEST_F(SettingsTest, TheDebugHandlersTripleABalanceOrStartIt) {
    SaveData save = TutorialDone();
    save.softAmount = 100.0;
    Start(save);
    UIPopupSettings& settings = *PopupManager::Instance->settingsPopup;
    // One call takes 100 to 300. The skipits begin at 0, where tripling would do nothing, so the
    // first call gives 1 and the second makes it 3.
    settings.DebugDoubleCoins();
    EXPECT_EQ(Saved().softAmount, 300.0);
    settings.DebugDoubleHards();
    settings.DebugDoubleHards();
    EXPECT_EQ(Saved().hardAmount, 3.0);
}

TEST_F(SettingsTest, ThePrestigeResetAsksFirstAndBringsWhatItsPreviewShows) {
    Start(LongRun());
    Open();
    EXPECT_THAT(TextOf("Prestige/Points/Before"), StartsWith("41"));
    EXPECT_THAT(TextOf("Prestige/Points/After"), StartsWith("50"));
    EXPECT_THAT(TextOf("Prestige/Trading/Before"), StartsWith("30%"));
    EXPECT_THAT(TextOf("Prestige/Trading/After"), StartsWith("55%"));

    // A spot that both the reset button and a button of the confirmation cover. The second tap, a
    // quarter of a second after the first, must not answer a question that has only just appeared.
    const Vec2 underBothButtons = CentreOf("Prestige/SoftReset") + Vec2{100.0F, -20.0F};
    Tap(underBothButtons);
    Wait(0.25);
    Tap(underBothButtons);
    Press("ConfirmationDialog/Panel/No");
    Wait(0.3);
    EXPECT_EQ(Saved().level, 9);
    EXPECT_FALSE(IsVisible("ConfirmationDialog"));

    Press("Prestige/SoftReset");
    Press("ConfirmationDialog/Panel/Yes");
    Wait(1.5);
    EXPECT_TRUE(GameManager::Instance->AllowAttack());
    // Killing the game gives it no chance to save on leaving, so the reset must have been written
    // by itself.
    Kill();
    Start();
    ExpectStartedOver(Saved(), 55.0);
}

// A tour banks the Trading bonus for good, so a tour that raised no Trading must not be had: the reset opens once
// Trading reaches the configured level, as its row counts them.
TEST_F(SettingsTest, ThePrestigeResetOpensOnceTradingHasReachedItsLevel) {
    const int opensAt = TourGate();
    ASSERT_GT(opensAt, 1) << "a new player's Trading would open it";
    SaveData save = TutorialDone();
    save.level = save.curLevel = 3;
    save.softAmount = 1e9;
    // The row counts one more than the stored level, so this is one short of the gate. For a gate
    // at 25 the save holds 23, shown as 24, with a bonus of 24. One purchase then reaches 25, the
    // bonus that the reset banks below.
    save.upgradeSaveData = {
        {.upgradeType = UpgradeType::Trading, .level = opensAt - 2, .value = static_cast<double>(opensAt - 1)}};
    Start(save);
    Open();
    EXPECT_FALSE(CanPress("Prestige/SoftReset"));
    Tap(CentreOf("Prestige/SoftReset"));
    Wait(0.5);
    EXPECT_FALSE(IsVisible("ConfirmationDialog"));
    EXPECT_EQ(Saved().level, 3);
    EXPECT_EQ(TextOf("Prestige/Locked"), fmt::format("Opens at Trading level {}", opensAt));
    Close();

    Press("BottomBar/Upgrades");
    Press("SoldierTab");
    Press("Trading/Buy");
    Press("UpgradeDialog/Panel/Close");
    Wait(0.3);
    Open();
    EXPECT_FALSE(IsVisible("Prestige/Locked"));
    Press("Prestige/SoftReset");
    Press("ConfirmationDialog/Panel/Yes");
    ASSERT_TRUE(WaitUntil([] { return Saved().level == 0; }));
    EXPECT_EQ(Saved().softResetTradingValue, opensAt);
}

// A configuration that says nothing of the gate, downloaded or cached, keeps the built-in one and does not open the
// tour at once.
TEST_F(SettingsTest, AConfigurationWithoutTheTourGateKeepsTheBuiltInOne) {
    // Taken before the patch, which removes the key that `TourGate` needs. The built-in gate must
    // match this value.
    const int builtIn = TourGate();
    PatchConfig(R"({"game_data": {"settings": {"soft_reset_enabled_after_trade_level": null}}})");
    ASSERT_THAT(ConfigText(), testing::Not(HasSubstr("soft_reset_enabled_after_trade_level")));
    SaveData save = TutorialDone();
    save.level = save.curLevel = 3;
    // Points are waiting to be claimed, and the reset must stay shut all the same.
    save.prestigeAmountToClaim = 4.0;
    Start(save);
    Open();
    EXPECT_FALSE(CanPress("Prestige/SoftReset"));
    EXPECT_EQ(TextOf("Prestige/Locked"), fmt::format("Opens at Trading level {}", builtIn));
}

TEST_F(SettingsTest, TheHardResetDropsTheTradingBonusWheneverThePlayerLeaves) {
    // The player leaves one, two or three frames after the button went down, so a reset that
    // spreads its work over frames would be caught half done.
    for (int frames = 1; frames <= 3; ++frames) {
        SCOPED_TRACE(frames);
        Start(LongRun());
        Open();
        Press("Footer/HardReset");
        Wait(0.7);
        EXPECT_EQ(TextOf("ConfirmationDialog/Panel/Yes"), "yes");
        PointerDown(CentreOf("ConfirmationDialog/Panel/Yes"));
        Step();
        PointerUp();
        Step(frames - 1);
        ASSERT_TRUE(WaitUntil([] { return Saved().level == 0; }, 0.1));
        Away(1.0);
        Quit();
        ExpectStartedOver(SavedOnDisk(), 0.0);
        // The file must have been written around the time of leaving and not be left from an
        // earlier save.
        EXPECT_LT(device.Now().SecondsSince(SavedOnDisk().lastSave), 2.0);
    }
}

TEST_F(SettingsTest, TheOfferNearTheEndOfTheMapResetsWithoutAsking) {
    SaveData save = LongRun();
    save.level = save.curLevel = EnemyTemplateCount - 2;
    // The damage ends the fight with a single tap, which brings the offer.
    save.weaponDamage = 1e40;
    // It comes once a tour, at the end of the map, so it asks for no level of Trading.
    save.upgradeSaveData = {{.upgradeType = UpgradeType::Trading, .level = 11, .value = 12.0}};
    Start(save);
    Wait(1.0);
    Tap({360.0F, 700.0F});
    Wait(1.0);
    ASSERT_TRUE(IsVisible("SoftResetDialog"));
    // The button is shut when the offer appears and opens within the next half second, so a tap
    // meant for the fight cannot restart the game.
    EXPECT_FALSE(CanPress("SoftResetDialog/Panel/Restart"));
    Wait(0.5);
    EXPECT_THAT(TextOf("SoftResetDialog/Panel/Restart"), HasSubstr("+9"));
    // The bonus of 30 grows by this run's 12 to 42. The press below starts the reset with no
    // further question.
    EXPECT_THAT(TextOf("SoftResetDialog/Panel/Trading/After"), StartsWith("42%"));
    Press("SoftResetDialog/Panel/Restart");
    Wait(3.0);
    ExpectStartedOver(SavedOnDisk(), 42.0);
    EXPECT_FALSE(IsVisible("SoftResetDialog"));
}

}  // namespace
}  // namespace scrapline
