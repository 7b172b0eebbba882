/*
 * Checks the health panel, the medic's offer and the defeat dialog by playing fights and reading
 * what the screen shows. A test fills `save` before the game starts and changes the running state
 * through `Saved()` afterwards. The medic tests move the health across the limits of his two
 * bands, and the defeat tests let a far too strong enemy win and then choose how to go on. Both
 * choices end in `ExpectFightingOn`, which checks the points and that the fight takes taps again.
 */
#include "core/events/EventBroker.h"
#include "core/popups/PopupManager.h"
#include "data/SettingsData.h"
#include "gameplay/GameManager.h"
#include "gameplay/player/PlayerHealth.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/widgets/Image.h"
#include "progression/WalletManager.h"
#include "progression/clothing/CustomizeManager.h"
#include "services/ads/AdType.h"
#include "support/SoldierTest.h"
#include "ui/health/UIPlayerInfo.h"

#include <set>

namespace scrapline {
namespace {

constexpr char Medic[] = "Medic/Offer/Heal";
constexpr char Continue[] = "DefeatDialog/Panel/Choices/Continue";
constexpr char RestartLevel[] = "DefeatDialog/Panel/Choices/Restart";

using HealthPanelTest = SoldierTest;

TEST_F(HealthPanelTest, ItShowsABoughtLevelAtOnceAndWhatChangedWhileItWasHidden) {
    save.softAmount = save.gemsAmount = 1e6;
    StartFight();
    Press("BottomBar/Upgrades");
    Press("SoldierTab");
    Press("Health/Buy");
    Press("UpgradeDialog/Panel/Close");
    ASSERT_TRUE(Leaves("UpgradeDialog"));
    ASSERT_GT(PlayerHealth::Current(), 1000.0);
    // The panel's text is read back as a number, so the check holds for whatever health the bought
    // level gives.
    EXPECT_EQ(std::stod(TextOf("HealthPanel/Health")), PlayerHealth::Current());

    // Written straight into the save without an event, so the panel can learn of it only by
    // reading the save again when it returns from behind the map.
    Saved().weaponDamage = 77.0;
    VisitMap(0.3);
    EXPECT_EQ(TextOf("HealthPanel/Damage"), "77 ");
}

TEST_F(HealthPanelTest, ItShowsNoLessThanNothingAndTheDamageOfACriticalBlowByChance) {
    save.weaponDamage = 40.0;
    StartFight();
    UIPlayerInfo& panel = *GameManager::Instance->uiPlayerInfo;
    Saved().health = -500.0;
    panel.UpdateData();
    EXPECT_EQ(TextOf("HealthPanel/Health"), "0");
    EXPECT_EQ(panel.progressBar->fillAmount, 0.0F);
    // The text and the bar stop at zero, but drawing them must not change the health that is
    // stored.
    EXPECT_EQ(Saved().health, -500.0);

    // A redraw may show the plain blow of 40 or the critical one of 60, half as much again. Forty
    // redraws make it next to certain that both turn up, and the set would also reveal a third
    // value.
    CustomizeManager::Instance->bonusToAmountMap[BonusType::CriticalDamageChance] = 50;
    std::set<std::string> shown;
    for (int redraw = 0; redraw < 40; ++redraw) {
        panel.UpdateData();
        shown.insert(TextOf("HealthPanel/Damage"));
    }
    EXPECT_EQ(shown, (std::set<std::string>{"40 ", "60 "}));
}

TEST_F(HealthPanelTest, TheOpeningFightShowsTheBlowsItIsScriptedFor) {
    // A null takes the key out of the configuration, so both damage figures checked below are the
    // game's own and not configured ones.
    PatchConfig(R"({"game_data": {"settings": {"first_enemy_special_test": true, "tut_first_enemy_to_kill": 1,
                    "tut_player_damage_on_first_enemy": null, "tut_player_damage_on_last_enemy": null}}})");
    Start();
    ASSERT_TRUE(WaitUntil([] { return TutorialManager::Instance->InOpeningFight(); }));
    EXPECT_EQ(Saved().curLevel, Settings().tutFirstEnemyAttack);
    EXPECT_EQ(TextOf("HealthPanel/Damage"), "40 ");
    // The count of taps bounds the loop, so a fight that never gets to its last enemy fails at the
    // assertion below and does not hang.
    for (int tap = 0; tap < 300 && !TutorialManager::Instance->FacesLastEnemy(); ++tap) {
        Tap(OpenSky);
        Step(3);
    }
    ASSERT_TRUE(TutorialManager::Instance->FacesLastEnemy());
    EXPECT_TRUE(WaitUntil([] { return TextOf("HealthPanel/Damage") == "5 " + Translate("number.e6"); }));
}

class MedicTest : public SoldierTest {
protected:
    // With 1000 health these limits are 300 and 600. The price is a quarter of the purse, so 402
    // coins would make it 100.5.
    MedicTest() {
        Set("medic_show_if_hp_less_than_percentage", "30");
        Set("medic_hide_if_hp_greater_than_percentage", "60");
        Set("medic_cost_coins_percentage", "25");
        save.softAmount = 402.0;
    }

    // Assigning the field tells nobody, so the event that goes with a change of health is raised
    // by hand.
    static void SetHealth(double health) {
        Saved().health = health;
        EventBroker::ExecuteEvent(EventManagerEnum::PLAYER_HP_CHANGED);
    }
};

TEST_F(MedicTest, HeComesWithAFallIntoTheLowBandAndGoesWithARiseIntoTheHighOne) {
    StartFight();
    // Both limits belong to their bands: 301 is too high for him to come and 300 brings him, 599
    // keeps him and 600 sends him away. Between the limits the offer stays as it was, which is why
    // the order of the values matters.
    for (const auto& [health, offered] : {std::pair{301.0, false}, {300.0, true}, {599.0, true}, {600.0, false}}) {
        SetHealth(health);
        Wait(0.3);
        EXPECT_EQ(IsVisible(Medic), offered) << health;
        EXPECT_EQ(TextOf("HealthPanel/Health"), std::to_string(static_cast<int>(health)));
    }
}

TEST_F(MedicTest, WithoutHisSettingsHeComesOnlyAtTheEndAndHealsForNothing) {
    PatchConfig(R"({"game_data": {"settings": {"medic_show_if_hp_less_than_percentage": null,
                    "medic_hide_if_hp_greater_than_percentage": null, "medic_cost_coins_percentage": null}}})");
    StartFight();
    // Both limits now lie at zero, so the direction of the change decides. Falling from 1 to 0
    // brings him, while rising from -5 to 0 sends him away. The rise from -10 to -5 stays below
    // zero and keeps him.
    for (const auto& [health, offered] :
         {std::pair{1.0, false}, {0.0, true}, {-10.0, true}, {-5.0, true}, {0.0, false}, {-1.0, true}}) {
        SetHealth(health);
        Wait(0.3);
        EXPECT_EQ(IsVisible(Medic), offered) << health;
    }
    Press(Medic);
    EXPECT_EQ(PlayerHealth::Current(), PlayerHealth::Max());
    EXPECT_EQ(Saved().softAmount, 402.0);
}

TEST_F(MedicTest, HeHealsOnceAndForThePriceOnHisTag) {
    save.health = 100.0;
    // The upgrade's 30 lifts full health from 1000 to 1030, the figure that healing must reach.
    save.upgradeSaveData = {{UpgradeType::Health, 1, 30.0, 1}};
    StartFight();
    WalletManager::Instance->AddSoft(400.0);
    // The price follows the purse as it stands now: a quarter of 402 + 400 = 802 is 200.5, which
    // the tag rounds to 201. Paying it once leaves 601.5.
    EXPECT_TRUE(TextOf(Medic).starts_with("201")) << TextOf(Medic);

    // The place is noted before the first tap, since the offer may be gone by the second. That
    // second tap must neither heal nor charge again.
    const Vec2 place = CentreOf(Medic);
    Tap(place);
    Tap(place);
    EXPECT_EQ(Saved().softAmount, 601.5);
    EXPECT_EQ(TextOf("HealthPanel/Health"), "1030");
    EXPECT_TRUE(Leaves("Medic", 1.0));
}

TEST_F(MedicTest, TheMapKeepsAnOpenOfferButDoesNotBringBackOneThatWasTaken) {
    save.health = 100.0;
    StartFight();
    VisitMap(0.3);
    Press(Medic, 0.5);
    VisitMap(0.3);
    // Watches for half a second, so an offer that came back late would be noticed too.
    EXPECT_FALSE(Appears(Medic, 0.5));
}

TEST_F(MedicTest, AFallWhileHeIsLeavingCallsHimBack) {
    save.health = 100.0;
    StartFight();
    // 700 lies in the high band and starts his leaving. Three frames later 200 lies in the low
    // band, and the half second after it gives a departure that was not called off time to hide
    // him.
    SetHealth(700.0);
    Step(3);
    SetHealth(200.0);
    Wait(0.5);
    EXPECT_TRUE(CanPress(Medic));
}

class DefeatTest : public SoldierTest {
protected:
    // One blow of 5000 is more than the 1000 health, so the first hit ends the fight. The 7 points
    // to claim are what is at stake: continuing adds them to the 2 owned and the 5 in total,
    // restarting drops them.
    DefeatTest() {
        SetEnemy("damage", "5000");
        SetEnemy("attack_interval", "0.5");
        SetEnemy("no_of_enemies", "[3]");
        save.prestigeAmount = 2.0;
        save.prestigeTotal = 5.0;
        save.prestigeAmountToClaim = 7.0;
        save.killStreak = 4.0;
    }

    void Lose() {
        StartFight();
        ASSERT_TRUE(Appears("DefeatDialog"));
    }

    // Lets no frame pass between the blows, so they all fall within the same one.
    static void EveryEnemyStrikes() {
        for (EnemyController* enemy : EnemyManager::Instance->ActiveEnemies()) {
            enemy->OnEnemyHitPlayer();
        }
    }

    // `banked` is 7 after continuing and 0 after a restart; the points to claim are used up either
    // way. The last tap must deal the ordinary 10 damage, which shows that no dialog still takes
    // the input.
    void ExpectFightingOn(double banked) {
        ASSERT_TRUE(Leaves("DefeatDialog", 0.5));
        EXPECT_EQ(TextOf("HealthPanel/Health"), "1000");
        EXPECT_EQ(Saved().prestigeAmountToClaim, 0.0);
        EXPECT_EQ(Saved().prestigeAmount, 2.0 + banked);
        EXPECT_EQ(Saved().prestigeTotal, 5.0 + banked);
        Tap(OpenSky);
        EXPECT_EQ(DamageDealt(), 10.0);
    }
};

TEST_F(DefeatTest, ASkipitContinuesAtOnceAndBanksThePoints) {
    save.hardAmount = 2.0;
    Lose();
    Press(Continue);
    ExpectFightingOn(7.0);
    EXPECT_EQ(Saved().hardAmount, 1.0);
    EXPECT_EQ(Saved().killStreak, 4.0);
}

TEST_F(DefeatTest, WithoutOneOnlyItsOwnAdContinues) {
    Lose();
    // An ad of another type has been watched, and it must not count as the one that this dialog
    // offers.
    EventBroker::ExecuteEvent(EventManagerEnum::AD_Watched, AdType::Basic);
    Press(Continue);
    // Without a skipit the press does not revive yet. The health stays at 0 until the ad has been
    // watched.
    EXPECT_EQ(PlayerHealth::Current(), 0.0);
    WatchAd();
    ExpectFightingOn(7.0);
}

TEST_F(DefeatTest, WithNeitherThereIsOnlyTheRestartWhichLosesPointsStreakAndTheLastKills) {
    outside.noAds = true;
    // The restart clears the last entry in both lists, 6 and 60, and leaves the kills of the level
    // before it, 3 and 30, alone.
    save.enemiesDefeatedData = {{0, 3}, {1, 6}};
    save.persistentData.enemies = {{0, 30}, {1, 60}};
    Lose();
    // Gives the button time to turn up, so that its absence means something.
    Wait(1.0);
    EXPECT_FALSE(IsVisible(Continue));
    EXPECT_TRUE(Shows("lose 7"));

    Press(RestartLevel);
    ExpectFightingOn(0.0);
    EXPECT_EQ(Saved().killStreak, 0.0);
    EXPECT_EQ(Saved().enemiesDefeatedData, (std::vector<EnemyDefeatedSaveData>{{0, 3}, {1, 0}}));
    EXPECT_EQ(Saved().persistentData.enemies, (std::vector<EnemyDefeatedSaveData>{{0, 30}, {1, 0}}));
}

TEST_F(DefeatTest, ARestartTakesDownTheHintThatCountedTheLostKills) {
    SetEnemy("destroy_to_unlock_next", "10");
    // Nine of ten kills leave one to go, which the hint announces. The restart takes the nine
    // away, and the hint would then be wrong.
    save.enemiesDefeatedData = {{0, 9}};
    Lose();
    ASSERT_TRUE(Shows(Translate("enemy.unlock", 1)));
    Press(RestartLevel);
    EXPECT_FALSE(Shows(Translate("enemy.unlock", 1)));
}

TEST_F(DefeatTest, TapsMeantForTheFightChooseNothing) {
    Lose();
    Wait(0.3);
    Tap(CentreOf(RestartLevel));
    // Either choice would have set the points to claim to 0, so the 7 shows that a tap this soon
    // after the dialog appeared chose nothing.
    EXPECT_EQ(Saved().prestigeAmountToClaim, 7.0);
}

TEST_F(DefeatTest, SeveralBlowsInOneFrameAreOneDefeat) {
    StartFight();
    // One enemy alone could not show the case, so the test waits for a second.
    ASSERT_TRUE(WaitUntil([] { return EnemyManager::Instance->ActiveEnemies().size() > 1; }));
    EveryEnemyStrikes();
    // The defeat is reported by a request, and two requests would mean that it was counted twice.
    EXPECT_EQ(RequestedUrls("type=failed").size(), 1U);
    Press(RestartLevel);
    ExpectFightingOn(0.0);
}

TEST_F(DefeatTest, QuittingDoesNotHealAndTheNextBlowBringsTheChoiceBack) {
    Lose();
    Restart();
    // The defeat is kept in the save, so starting again is no way round the choice and its price.
    EXPECT_EQ(TextOf("HealthPanel/Health"), "0");
    Press(RestartLevel);
    ExpectFightingOn(0.0);
}

TEST_F(DefeatTest, TheOpeningFightIsLostOnceAndLeavesAnOrdinaryNewPlayer) {
    Set("first_enemy_special_test", "true");
    Set("tut_first_enemy_level", "2");
    Configure("/game_data/enemies/0/2/damage", "1e12");
    Start();
    ASSERT_TRUE(WaitUntil([] { return TutorialManager::Instance->CurStep() == 1; }));
    // The later blows land on a player who is already beaten. They must not leave a second dialog
    // behind, which is why no popup may be open once the first has been answered.
    for (int blow = 0; blow < 3; ++blow) {
        EveryEnemyStrikes();
        Wait(0.4);
    }
    Press("IntroDefeatDialog/Panel/Choices/Continue");
    ASSERT_TRUE(Leaves("IntroDefeatDialog"));
    EXPECT_FALSE(PopupManager::Instance->PopupIsOpen());

    // The scripted fight ran on another level with other damage and coins. None of that may carry
    // over into the ordinary game.
    EXPECT_EQ(Saved().curLevel, 0);
    EXPECT_EQ(Saved().softAmount, Settings().startSoft);
    EXPECT_TRUE(Saved().unlockedItems.empty());
    EXPECT_EQ(TextOf("HealthPanel/Health"), "1000");
    EXPECT_EQ(TextOf("HealthPanel/Damage"), "10 ");
}

}  // namespace
}  // namespace scrapline
