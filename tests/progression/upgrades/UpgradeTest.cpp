/*
 * Plays the upgrade sheet and checks its prices, tables and saved records against worked figures.
 * A test adapts `save` and the configuration, and starts the game, by way of Open in all but the
 * tutorial test. It then either taps the buttons of the sheet or reaches past them, through Stat
 * to the live record and through Row to the row that computes prices. Stored levels start at zero,
 * while the sheet and the price functions count from one. A record changed by hand shows on the
 * sheet only after a redraw.
 */
#include "core/popups/PopupManager.h"
#include "data/Shortcuts.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/engine/SceneObject.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/upgrades/UIPopupUpgrade.h"
#include "progression/upgrades/UpgradeCategoryDetails.h"
#include "progression/upgrades/UpgradeHelper.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <array>
#include <limits>
#include <vector>

namespace scrapline {
namespace {

using enum UpgradeType;
using testing::HasSubstr;

class UpgradeTest : public GameTest {
protected:
    UpgradeTest() { save.softAmount = 1000.0; }

    void Open() {
        Start(save);
        Press("BottomBar/Upgrades");
        Wait(0.3);
    }

    // Gives the record of the running game itself, so a test can write to it as well as read it.
    // The game has to be started first.
    static UpgradeSaveData& Stat(UpgradeType type) { return UpgradeHelper::Record(type); }

    // Finds the row by its type, not by its place in the list. It needs a started game whose popup
    // holds a row of that type, because the result of the search is used directly.
    static UpgradeCategoryDetails& Row(UpgradeType type) {
        const auto& rows = PopupManager::Instance->upgradePopup->upgradeDetailItems;
        return **std::ranges::find_if(rows, [type](const auto& row) { return row->upgradeType == type; });
    }

    static void Redraw() { PopupManager::Instance->upgradePopup->UpdateUpgradeItems(); }

    // Initialised before the constructor's body runs, which then only has to set the coins.
    SaveData save = TutorialDone();
};

TEST_F(UpgradeTest, SixLevelsOfMaxDamageMakeTheForgeDearerAndLessLucky) {
    struct After {
        double coins, max;
        int minLevel;
        double min;
        int luckIndex;
        double luck;
        int forgeIndex;
        double forgePrice;
    };
    Open();
    int bought = 0;
    // The prices are 10, 20, 30, 40, 50 and 60, so 1000 coins end at 790. Each purchase adds 5 to
    // the upper damage, and each second one also takes the lower damage up a level. With the
    // first, third and fifth, the luck index falls by one and the forge index rises by one. The
    // forge price moves even when its index does not: at index 6 it is 131 after one purchase and
    // 163 after two, since the damage level raises its base from 32 to 40.
    for (const After& after : {After{990, 15, 0, 5, 9, 32, 6, 131}, After{970, 20, 1, 10, 9, 32, 6, 163},
                               After{940, 25, 1, 10, 8, 29, 7, 228}, After{900, 30, 2, 15, 8, 29, 7, 266},
                               After{850, 35, 2, 15, 7, 26, 8, 354}, After{790, 40, 3, 20, 7, 26, 8, 399}}) {
        Tap("MaxDamage/Buy");
        SCOPED_TRACE(++bought);
        EXPECT_EQ(Saved().softAmount, after.coins);
        EXPECT_EQ(Stat(MaxDamage).level, bought);
        EXPECT_EQ(Stat(MaxDamage).value, after.max);
        EXPECT_EQ(Stat(MinDamage).level, after.minLevel);
        EXPECT_EQ(Stat(MinDamage).value, after.min);
        EXPECT_EQ(Stat(Luck).levelDiff, after.luckIndex);
        EXPECT_EQ(Stat(Luck).value, after.luck);
        EXPECT_EQ(Stat(Blacksmith).levelDiff, after.forgeIndex);
        EXPECT_EQ(Stat(Blacksmith).value, after.forgePrice);
        EXPECT_EQ(Stat(Fitness).fitnessLevelDiffThreatCount, bought);
    }
    EXPECT_THAT(TextOf("Blacksmith/Stats"), testing::StartsWith("399"));
    // Six levels are stored, and the sheet shows one more.
    EXPECT_THAT(TextOf("MaxDamage/Level"), HasSubstr("Lvl 7"));
    EXPECT_EQ(Saved().persistentData.upgrades, 6);
    EXPECT_THAT(ReportedEvents(), testing::IsSupersetOf({"upgrade_MaxDamage", "upgrade_item"}));
}

TEST_F(UpgradeTest, EachOtherStatBuysItsOwnStep) {
    save.gemsAmount = 1.0;
    Open();
    Tap("Luck/Buy");
    Tap("Blacksmith/Buy");
    // One step up the luck table leads from index 10 to 11, which is 38. One step down the forge
    // table leads from index 5 to 4, which is 68 at the base of 24.
    EXPECT_EQ(Stat(Luck).value, 38.0);
    EXPECT_EQ(Stat(Blacksmith).value, 68.0);
    Tap("MinDamage/Buy");
    EXPECT_EQ(Stat(MinDamage).value, 10.0);
    // Buying the lower damage carries the upper one along in value but not in level.
    EXPECT_EQ(Stat(MaxDamage).value, 15.0);
    EXPECT_EQ(Stat(MaxDamage).level, 0);

    Tap("SoldierTab");
    for (const char* button : {"Fitness/Buy", "Trading/Buy", "Health/Buy"}) {
        Tap(button);
    }
    EXPECT_EQ(Stat(Fitness).levelDiff, 20);
    EXPECT_EQ(Stat(Trading).value, 2.0);
    EXPECT_EQ(Stat(Health).value, UpgradeHelper::healthLevelIncreases().front());
    // Five purchases cost 10 coins each, and Health took the single gem, which is why its button
    // is now disabled.
    EXPECT_EQ(Saved().softAmount, 950.0);
    EXPECT_EQ(Saved().gemsAmount, 0.0);
    EXPECT_FALSE(IsEnabled("Health/Buy"));
}

TEST_F(UpgradeTest, PricesGrowTenfoldEveryTenLevelsAndDiscountsMultiply) {
    Configure("/game_data/prestige_upgrades", R"([{"id": "cheaper_upgrades", "bonus_amount": [20], "cost": [1]}])");
    Open();
    // Within ten levels the price grows evenly, and the next ten levels use ten times the step.
    // Level 11 would repeat the 100 of level 10, so it costs 150, halfway to the 200 of level 12.
    // Levels 21 and 31 follow the same pattern.
    for (const auto& [level, price] : {std::pair{1, 10.0},
                                       {2, 20.0},
                                       {10, 100.0},
                                       {11, 150.0},
                                       {12, 200.0},
                                       {20, 1000.0},
                                       {21, 1500.0},
                                       {30, 10000.0},
                                       {31, 15000.0}}) {
        EXPECT_EQ(Row(Luck).CalculateUpgrade(level).soft, price) << level;
    }
    // Both discounts arrive while the game runs, so the price has to take them in at the next
    // call. They multiply: 10 x 0.8 x 0.9 = 7.2, where a sum of 30 percent would give 7. The 0.8
    // gems for Health match one gem with the 20 percent taken off alone.
    Saved().prestigeUpgradesSaveData.push_back({"cheaper_upgrades", 1});
    CustomizeManager::Instance->bonusToAmountMap[BonusType::UpgradeCostReduced] = 10;
    EXPECT_DOUBLE_EQ(Row(Luck).CalculateUpgrade(1).soft, 7.2);
    EXPECT_DOUBLE_EQ(Row(Luck).CalculateUpgrade(12).soft, 144.0);
    EXPECT_DOUBLE_EQ(Row(Health).CalculateUpgrade(12).gems, 0.8);
}

TEST_F(UpgradeTest, TheTablesGiveTheirWorkedFigures) {
    Open();
    const std::array luck{10, 12, 14, 16, 18, 21, 23, 26, 29, 32, 35, 38, 42,
                          45, 49, 53, 57, 61, 65, 70, 75, 79, 84, 89, 95, 100};
    for (int index = 0; index < std::ssize(luck); ++index) {
        EXPECT_EQ(UpgradeHelper::GetLuckValueForIndex(index), luck.at(index)) << index;
    }

    const std::array bases{24, 32, 40, 48, 56, 64, 72, 80, 120, 160};
    for (int level = 1; level <= 20; ++level) {
        // The ten bases repeat tenfold from level 11: level 10 gives 160, level 11 gives 24 x 10 =
        // 240.
        const int expected = bases.at((level - 1) % 10) * (level > 10 ? 10 : 1);
        EXPECT_EQ(UpgradeHelper::GetBlacksmithBaseForMinMaxLevel(level), expected) << level;
    }

    // The base follows the higher of the two damage levels.
    const auto pricesAtDamageLevel = [](int maxDamageLevel) {
        // With the lower damage held at 0, the argument is the higher level. Level 0 starts the
        // prices at the first base, 24, and level 1 at the second, 32.
        Stat(MinDamage).level = 0;
        Stat(MaxDamage).level = maxDamageLevel;
        std::vector<double> prices;
        for (int index = 0; index <= 15; ++index) {
            prices.push_back(UpgradeHelper::GetForgeCost(index));
        }
        return prices;
    };
    EXPECT_EQ(pricesAtDamageLevel(0),
              (std::vector<double>{24, 33, 43, 55, 68, 82, 98, 115, 134, 154, 175, 197, 221, 246, 273, 301}));
    EXPECT_EQ(pricesAtDamageLevel(1),
              (std::vector<double>{32, 44, 58, 74, 91, 110, 131, 153, 178, 204, 232, 262, 294, 328, 364, 401}));

    std::vector<double> prices;
    for (int level = 1; level <= 31; ++level) {
        prices.push_back(Row(Trading).CalculateUpgrade(level).soft);
    }
    EXPECT_EQ(prices, (std::vector<double>{10,   20,   30,   40,   50,   60,   70,   80,    90,   100,  150,
                                           200,  300,  400,  500,  600,  700,  800,  900,   1000, 1500, 2000,
                                           3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 15000}));
}

TEST_F(UpgradeTest, StepsGrowWithTheLevel) {
    Open();
    for (const auto& [level, step] :
         {std::pair{19, 5.0}, {20, 25.0}, {23, 25.0}, {24, 50.0}, {40, 250.0}, {64, 5000.0}}) {
        EXPECT_EQ(UpgradeCategoryDetails::GetMaxMinValueForLevel(level), step) << level;
    }
    // The thresholds are levels as the sheet counts them, so the record gets one less: the step of
    // 5 from level 50 on is reached with a stored 49.
    for (const auto& [level, step] : {std::pair{49, 1.0}, {50, 5.0}, {100, 20.0}, {199, 50.0}, {900, 200.0}}) {
        EXPECT_EQ(UpgradeCategoryDetails::GetNextUpgradeValueForUpgradeType(Trading, {.level = level - 1}), step)
            << level;
    }
}

TEST_F(UpgradeTest, TablesHoldTheirEndsOnceAStatHasLeftThem) {
    Open();
    // An index below the table takes the first price, 24, and one beyond it the last, 301.
    for (const auto& [index, price] : {std::pair{-3, 24.0}, {5, 82.0}, {11, 197.0}, {15, 301.0}, {40, 301.0}}) {
        EXPECT_EQ(UpgradeHelper::GetForgeCost(index), price) << index;
    }
    EXPECT_EQ(UpgradeHelper::GetBlacksmithBaseForMinMaxLevel(10), 160.0);
    EXPECT_EQ(UpgradeHelper::GetBlacksmithBaseForMinMaxLevel(11), 240.0);
    // The next value is that of index + 1, held within 0 to 25. Index -2 leads to -1 and so to the
    // first entry, 10, while 25 leads to 26 and stays at the last, 100.
    for (const auto& [index, next] : {std::pair{-2, 10.0}, {-1, 10.0}, {0, 12.0}, {24, 100.0}, {25, 100.0}}) {
        Stat(Luck).levelDiff = index;
        EXPECT_EQ(Row(Luck).GetNextUpgradeValue(), next) << index;
    }
}

TEST_F(UpgradeTest, WildRecordsAndEmptyTablesDoNoHarm) {
    PatchConfig(R"({"game_data": {"settings": {"auto_swing_upgrades": [], "health_upgrades": []}}})");
    Open();
    // The extremes of int leave no room for a step up or down, so any arithmetic on a level has to
    // be bounded before it is done. Each type is bought and the sheet redrawn with such records,
    // and the empty tables have no entry to fall back on.
    for (const int wild : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        for (const UpgradeType type : ValuesOf<UpgradeType>()) {
            Stat(type).level = Stat(type).levelDiff = wild;
            Row(type).UpgradeItem(false);
        }
        Redraw();
    }
    EXPECT_EQ(Stat(Fitness).value, 0.0);
}

TEST_F(UpgradeTest, RowsNameLargePricesAndTheKeptTradingBonus) {
    save.softResetTradingValue = 12.0;
    Open();
    // Stored level 48 is priced as level 49, which is 9 x 100 000. Stored 49 is priced as level
    // 50, a full million, from where the number's name replaces its zeros.
    Stat(Luck).level = 48;
    Stat(MaxDamage).level = 49;
    Redraw();
    EXPECT_THAT(TextOf("Luck/Buy"), HasSubstr("900 000"));
    EXPECT_THAT(TextOf("MaxDamage/Buy"), HasSubstr("1 " + Translate("number.e6")));
    EXPECT_FALSE(IsEnabled("Luck/Buy"));
    Tap("SoldierTab");
    EXPECT_THAT(TextOf("Trading/Stats"), testing::StartsWith("1% +12%"));
}

TEST_F(UpgradeTest, TheUpgradeLessonSellsOnlyItsOwnThreeLevels) {
    save.tutorialStep = {1, 2};
    Start(save);
    ASSERT_TRUE(WaitUntil([] { return TutorialManager::Instance->CurStep() == TutorialStepEnum::OPEN_UPGRADES; }));
    Press("BottomBar/Upgrades");
    Stat(MaxDamage).level = 3;
    // A copy, taken after the level was set by hand, so that a difference below can only come from
    // a purchase.
    const SaveData before = Saved();
    for (const UpgradeType type : {Fitness, MinDamage, Trading, Health, MaxDamage}) {
        Row(type).UpgradeItem(false);
        Row(type).UpgradeItem(true);
    }
    EXPECT_EQ(Saved().upgradeSaveData, before.upgradeSaveData);
    EXPECT_EQ(Saved().softAmount, before.softAmount);
    EXPECT_EQ(Saved().persistentData.upgrades, before.persistentData.upgrades);

    Row(Luck).UpgradeItem(false);
    EXPECT_EQ(Stat(Luck).level, 1) << "each of the three may be bought up to its third level";
    EXPECT_EQ(Saved().softAmount, before.softAmount - 10.0);
}

TEST_F(UpgradeTest, AFreeUpgradeSpendsItselfInPlaceOfCoins) {
    save.freeUpgrades = 1;
    Open();
    Row(Luck).OnFreeUpgradeClick();
    // The second click finds no free upgrade left and must neither raise the level nor take coins.
    Row(Luck).OnFreeUpgradeClick();
    EXPECT_EQ(Stat(Luck).level, 1);
    EXPECT_EQ(Saved().freeUpgrades, 0);
    EXPECT_EQ(Saved().softAmount, 1000.0);
}

TEST_F(UpgradeTest, AQuestForALevelEndsWhenTheRowShowsThatLevel) {
    Configure("/game_data/quests",
              R"([{"id": 1, "title": "quest.forge", "type": "REACH_LUCK_LEVEL", "amount_from": 3, "amount_to": 3}])");
    save.questsFeatureUnlocked = save.questsEnabled = true;
    save.questsSaveData = {{.questId = 1, .goal = 4.0, .progressGoal = 4.0}};
    Open();
    // The loop counts levels as the row shows them. The third purchase stores level 3, the row
    // shows 4, and that meets the goal of 4.
    for (int level = 2; level <= 4; ++level) {
        Tap("Luck/Buy");
        EXPECT_EQ(Saved().questsSaveData.front().finished, level == 4) << level;
    }
}

TEST_F(UpgradeTest, TheSheetLeadsToTheShopAndTheForgeAndHidesHealthWhenThereIsNone) {
    Configure("/game_data/settings/show_player_health", "false");
    save.shopEnabled = true;
    Open();
    Tap("SoldierTab");
    EXPECT_FALSE(IsVisible("Health/Buy"));
    Tap("Teaser/Shop");
    // The shop was opened from the sheet, which has to be usable again once the shop is closed.
    Press("ShopDialog/Panel/Close");
    Press("WeaponTab");
    Press("Blacksmith/Forge");
    Wait(0.3);
    EXPECT_TRUE(CanPress("Buttons/Forge"));
    EXPECT_FALSE(IsVisible("UpgradeDialog/Panel"));
}

}  // namespace
}  // namespace scrapline
