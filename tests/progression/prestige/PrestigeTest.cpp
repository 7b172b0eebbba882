/*
 * Drives the prestige screens of a running game and compares what they show with what is saved.
 * The fixture's constructor sets up a table of four upgrades and a save with the tutorial done. A
 * test then adapts the configuration and `save`, calls Start, presses buttons by their path in the
 * scene, and reads texts, visibility and Saved(). The upgrades form a tree, so the level of one
 * decides whether the next can be bought or advertised.
 */
#include <gmock/gmock.h>

#include "data/PrestigeUpgradeId.h"
#include "data/Shortcuts.h"
#include "progression/prestige/PrestigeManager.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

using Id = PrestigeUpgradeId;

constexpr char Buy[] = "InfoDialog/Panel/Buy";
constexpr char TreeBadge[] = "PrestigeTree/Face/Badge";
constexpr double DialogTime = 0.4;

class PrestigeTest : public GameTest {
protected:
    PrestigeTest() {
        // The tests rely on lists of unequal length. additional_initial_damage has three bonuses
        // but two costs, so its third level is free. chainsaw_appear_chance has three costs but
        // two bonuses, so its third level adds nothing to the bonus.
        Configure("/game_data/prestige_upgrades", R"([
            {"id": "additional_initial_damage", "bonus_amount": [100, 200, 300], "cost": [1, 2]},
            {"id": "enemy_instant_kill", "bonus_amount": [5], "cost": [3]},
            {"id": "chainsaw_appear_chance", "bonus_amount": [10, 20], "cost": [5, 5, 5]},
            {"id": "armor", "bonus_amount": [10, 20, 30], "cost": [1, 1, 1]}])");
        save = TutorialDone();
        save.prestigeEnabled = true;
    }

    // Lets DialogTime pass after the press, so that a dialog has finished opening or closing
    // before the next check or press.
    void Open(std::string_view button) {
        Press(button);
        Wait(DialogTime);
    }

    SaveData save;
};

TEST_F(PrestigeTest, BuyingClimbsTheLevelsAndOpensTheChildren) {
    save.prestigeAmount = 5.0;
    save.prestigeAmountToClaim = 100.0;
    Start(save);
    Open("PrestigeTree");
    EXPECT_FALSE(IsVisible("TopBar/Coins"));
    EXPECT_TRUE(IsVisible("enemy_instant_kill/Face/Card/Lock"));
    Open(Id::EnemyInstantKill);
    EXPECT_FALSE(IsVisible("InfoDialog"));

    // The 5 points pay 1, then 2, then nothing, which leaves 2. Levels are saved from zero, so
    // three purchases end at level 2.
    for (const auto& [bonus, price] : {std::pair{"100", "1 "}, {"200", "2 "}, {"300", "Free"}}) {
        Open(Id::AdditionalInitialDamage);
        EXPECT_THAT(TextOf("InfoDialog/Panel/Description"), testing::HasSubstr(bonus));
        EXPECT_EQ(TextOf(Buy), price);
        Open(Buy);
    }
    EXPECT_EQ(Saved().prestigeAmount, 2.0);
    EXPECT_EQ(Saved().prestigeUpgradesSaveData,
              (std::vector<PrestigeUpgradeSaveData>{{Id::AdditionalInitialDamage, 2}}));
    EXPECT_FALSE(IsVisible("enemy_instant_kill/Face/Card/Lock"));

    Open(Id::AdditionalInitialDamage);
    EXPECT_FALSE(IsVisible(Buy));
    Open("InfoDialog/Panel/Close");

    Open(Id::AutoAttack);
    EXPECT_FALSE(IsVisible("InfoDialog")) << "it is open, but not configured";
    // This upgrade costs 3, and 2 points are owned while 100 wait to be claimed.
    Open(Id::EnemyInstantKill);
    EXPECT_FALSE(IsEnabled(Buy)) << "points that are not claimed do not count";
    Open("InfoDialog/Panel/Close");
    Open("PrestigeTreeDialog/Panel/Continue");
    EXPECT_TRUE(IsVisible("TopBar/Coins"));
}

TEST_F(PrestigeTest, TheBadgeKnowsTheTreeBeforeItWasEverOpened) {
    struct Case {
        std::vector<PrestigeUpgradeSaveData> owned;
        double points;
        bool badge;
    };
    const PrestigeUpgradeSaveData root{Id::AdditionalInitialDamage, 2};
    // With the root at its last level, the next price is the 3 of enemy_instant_kill, so 2 points
    // show no badge and 3 do. Once that is owned too, 4 points fall short of the 5 for the
    // chainsaw. Armor would cost 1, but its turn has not come.
    for (const Case& each : {Case{{}, 0.0, true}, Case{{root}, 2.0, false}, Case{{root}, 3.0, true},
                             Case{{root, {Id::EnemyInstantKill, 0}}, 4.0, false}}) {
        save.prestigeUpgradesSaveData = each.owned;
        save.prestigeAmount = each.points;
        Start(save);
        EXPECT_EQ(IsVisible(TreeBadge), each.badge) << each.points << " points";
    }
}

TEST_F(PrestigeTest, HiddenArmourIsNeitherShownNorAdvertised) {
    Configure("/game_data/settings/show_player_health", "false");
    save.prestigeUpgradesSaveData = {
        {Id::AdditionalInitialDamage, 2}, {Id::EnemyInstantKill, 0}, {Id::ChainsawAppearChance, 2}};
    // The three upgrades before armor are at their last level, and 10 points would cover its price
    // of 1, so a badge here could come from the hidden armor.
    save.prestigeAmount = 10.0;
    Start(save);
    EXPECT_FALSE(IsVisible(TreeBadge));
    Open("PrestigeTree");
    EXPECT_FALSE(IsVisible("Nodes/armor"));
}

TEST_F(PrestigeTest, ABonusStaysWithinWhatIsConfigured) {
    save.prestigeUpgradesSaveData = {
        {Id::AdditionalInitialDamage, 1}, {Id::ChainsawAppearChance, 2}, {Id::CoinStart, 0}};
    Start(save);
    const PrestigeManager& prestige = *PrestigeManager::Instance;
    // Level 1 reads the second amount, 200. Level 2 of the chainsaw lies past its two amounts and
    // holds the last, 20. CoinStart is owned but not configured, and Armor is configured but not
    // owned, so both give 0.
    EXPECT_EQ(prestige.GetPrestigeBonus(Id::AdditionalInitialDamage), 200.0);
    EXPECT_EQ(prestige.GetPrestigeBonus(Id::ChainsawAppearChance), 20.0);
    EXPECT_EQ(prestige.GetPrestigeBonus(Id::CoinStart), 0.0);
    EXPECT_EQ(prestige.GetPrestigeBonus(Id::Armor), 0.0);
}

TEST_F(PrestigeTest, AClaimCostsAGemAndPostsTheTotal) {
    save.prestigeAmount = 10.0;
    save.prestigeAmountToClaim = 7.0;
    save.prestigeTotal = 3.0;
    save.gemsAmount = 1.0;
    save.shopEnabled = true;
    Start(save);
    EXPECT_TRUE(IsVisible("Points/Claim/Face/Badge"));
    Open("Points/Claim");
    // The badge goes when the dialog opens, before anything is claimed.
    EXPECT_FALSE(IsVisible("Points/Claim/Face/Badge"));
    Open("PrestigeClaimDialog/Panel/Claim");
    // The claim moves all 7 pending points: 10 + 7 = 17 are owned, and the total grows from 3 to
    // 10. The total is what the leaderboard shows, not the 17.
    EXPECT_EQ(TextOf("Points/Claim/Face/Owned"), "17");
    EXPECT_EQ(TextOf("Points/Claim/Face/Pending"), "+0");
    EXPECT_EQ(Saved().prestigeTotal, 10.0);
    EXPECT_EQ(Saved().gemsAmount, 0.0);

    Open("Leaderboard");
    EXPECT_TRUE(Shows("10"));
    Open("SystemLeaderboard/sheet/close");

    Open("Points/Claim");
    EXPECT_FALSE(IsEnabled("PrestigeClaimDialog/Panel/Claim"));
    Open("PrestigeClaimDialog/Panel/Teaser");
    EXPECT_TRUE(IsVisible("ShopDialog"));
    EXPECT_FALSE(IsVisible("PrestigeClaimDialog"));
}

TEST_F(PrestigeTest, WithNothingToClaimTheGemStaysUntilAKillEarnsAPoint) {
    Configure("/game_data/settings/kills_to_get_prestige_point", "1");
    save.prestigeAmount = 4.0;
    save.prestigeTotal = 4.0;
    save.gemsAmount = 3.0;
    Start(save);
    Open("Points/Claim");
    EXPECT_FALSE(IsEnabled("PrestigeClaimDialog/Panel/Claim"));
    // Touches the place of the disabled button, to prove that neither the gem nor the total moves.
    Tap(CentreOf("PrestigeClaimDialog/Panel/Claim"));
    Wait(DialogTime);
    EXPECT_EQ(Saved().gemsAmount, 3.0);
    EXPECT_EQ(Saved().prestigeTotal, 4.0);
    ASSERT_TRUE(IsVisible("PrestigeClaimDialog"));
    Open("PrestigeClaimDialog/Panel/Close");

    // One kill earns a point here. The limit of 100 taps ends the loop if none is ever earned, and
    // the checks below then fail.
    for (int tap = 0; tap < 100 && Saved().prestigeAmountToClaim == 0.0; ++tap) {
        Tap(Vec2{380.0F, 700.0F});
        Step(3);
    }
    Open("Points/Claim");
    Open("PrestigeClaimDialog/Panel/Claim");
    EXPECT_EQ(Saved().gemsAmount, 2.0);
    EXPECT_EQ(TextOf("Points/Claim/Face/Owned"), "5");
}

TEST_F(PrestigeTest, TheLeaderboardNeedsASignIn) {
    outside.signInFails = true;
    Start(save);
    // Proves that the display is up, so that the missing leaderboard button means something.
    EXPECT_TRUE(IsVisible("Points/Claim"));
    EXPECT_FALSE(IsVisible("Leaderboard"));
}

}  // namespace
}  // namespace scrapline
