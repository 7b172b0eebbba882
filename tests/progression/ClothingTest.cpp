/*
 * Runs the wardrobe through the game's own screens and checks which bonus the worn clothes give,
 * how rewards are claimed and which saved items survive loading. The fixture replaces the item
 * list with four entries before the game starts, and its tests edit a save, pass it to Start, then
 * press buttons or call CustomizeManager. After Start they read results through Saved() or
 * Bonus(). The icon test at the end uses the plain fixture, so it sees the built-in item list
 * instead.
 */
#include "core/popups/PopupManager.h"
#include "core/utility/IconManager.h"
#include "data/PrestigeUpgradeId.h"
#include "data/Shortcuts.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/clothing/UIPopupCustomizeInfo.h"
#include "progression/prestige/PrestigeManager.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

class ClothingTest : public GameTest {
protected:
    ClothingTest() {
        // Slippers appears twice on purpose: the first entry has to win. If the second one
        // counted, the coin bonus would miss its 5, and a reward could hand out a fourth item.
        Configure("/game_data/customize_items", R"([
            {"id": "SkiMask", "category": "Head", "bonus_type": "COIN_REWARD", "bonus_amount": 10},
            {"id": "GasMask", "category": "Head", "bonus_type": "CRITICAL_DAMAGE_CHANCE", "bonus_amount": 50},
            {"id": "Slippers", "category": "Feet", "bonus_type": "COIN_REWARD", "bonus_amount": 5},
            {"id": "Slippers", "category": "Feet", "bonus_type": "ARMOR", "bonus_amount": 99}])");
        save.questsEnabled = true;
    }

    void OwnEverything() {
        save.unlockedItems = {{.id = ItemName::SkiMask},
                              {.id = ItemName::GasMask, .isNew = true},
                              {.id = ItemName::Slippers, .category = ItemCategory::Feet}};
    }

    void ClaimReward() {
        // Claiming only opens the reward dialog, so the button has to be pressed as well. The wait
        // lets the dialog go before a caller claims again.
        CustomizeManager::Instance->ClaimNewItem();
        Press("RewardDialog/Panel/Claim");
        Wait(0.3);
    }

    static double Bonus(BonusType type) { return CustomizeManager::Instance->GetBonus(type); }

    SaveData save = TutorialDone();
};

TEST_F(ClothingTest, PressingAnItemWearsItReplacesAnotherOrTakesItOff) {
    OwnEverything();
    // The wardrobe opens on the last category used, which is why Slippers can be pressed before
    // any body part is chosen.
    save.lastOpenCategory = ItemCategory::Feet;
    Start(save);
    Press("BottomBar/Wardrobe");
    Press("Content/Slippers");
    Press("Room/Head");
    EXPECT_LT(CentreOf("Content/GasMask").y, CentreOf("Content/SkiMask").y);
    Press("Content/SkiMask");
    // Bonuses of the same type add up over the worn items: 5 from Slippers and 10 from SkiMask.
    EXPECT_EQ(Bonus(BonusType::CoinReward), 15.0);
    // Wearing SkiMask leaves the badge alone, because the new item in this category is GasMask,
    // which has not been pressed yet.
    EXPECT_TRUE(IsVisible("Room/Head/Face/Badge"));

    Press("Content/GasMask");
    EXPECT_EQ(Bonus(BonusType::CoinReward), 5.0);
    EXPECT_EQ(Bonus(BonusType::CriticalDamageChance), 50.0);
    EXPECT_FALSE(IsVisible("Room/Head/Face/Badge"));

    Press("Content/GasMask");
    EXPECT_EQ(Bonus(BonusType::CriticalDamageChance), 0.0);
    EXPECT_TRUE(IsVisible("Room/Head/Face/Empty"));

    Press("Room/Torso");
    EXPECT_TRUE(IsVisible("NoItems"));
    Press("WardrobeDialog/Panel/Close");
    Wait(0.3);
    EXPECT_TRUE(IsVisible("TopBar"));
    EXPECT_FALSE(IsVisible("Wardrobe/Face/Badge"));
}

TEST_F(ClothingTest, ItemsThatAreNotConfiguredOrNotOwnedComeOff) {
    // The two worn items fail for different reasons: HornHelmet is owned but not in the configured
    // list, while Slippers is configured but not owned.
    save.unlockedItems = {{.id = ItemName::HornHelmet}};
    save.equippedItemsSaveData[ItemCategory::Head] = ItemName::HornHelmet;
    save.equippedItemsSaveData[ItemCategory::Feet] = ItemName::Slippers;
    Start(save);
    EXPECT_TRUE(Saved().unlockedItems.empty());
    EXPECT_EQ(Saved().equippedItemsSaveData, SaveData().equippedItemsSaveData);
    EXPECT_EQ(Bonus(BonusType::CoinReward), 0.0);
}

TEST_F(ClothingTest, CriticalHitsAddHalfTheWeaponAndPrestigeAddsToTheSwingRate) {
    OwnEverything();
    save.equippedItemsSaveData[ItemCategory::Head] = ItemName::GasMask;
    save.weaponDamage = 40.0;
    save.prestigeUpgradesSaveData = {{PrestigeUpgradeId::AutoAttack, 1}};
    Start(save);
    std::map<double, int> rolls;
    for (int i = 0; i < 1000; ++i) {
        ++rolls[CustomizeManager::Instance->CriticalDamageBonus()];
    }
    // GasMask gives a 50 percent chance of half the weapon's 40, so about 500 of 1000 rolls should
    // be 20. The spread of such a count is about 16, which makes 60 a wide margin. The next check
    // rules out amounts other than 0 and 20.
    EXPECT_NEAR(rolls[20.0], 500, 60);
    EXPECT_EQ(rolls[0.0] + rolls[20.0], 1000);
    EXPECT_EQ(Bonus(BonusType::AutoSwingIncrease),
              PrestigeManager::Instance->GetPrestigeUpgradeData(PrestigeUpgradeId::AutoAttack)->bonusAmount.at(1));
}

TEST_F(ClothingTest, EachItemIsWonOnceAndThenMoneyComesEvenWithARepeatedId) {
    PatchConfig(R"({"game_data": {"settings": {"task_claim_money_reward_chance": 0, "task_claim_gems_reward_chance": 0,
        "task_claim_coins_reward_chance": 0, "task_claim_gems_reward_amount": 7}}})");
    Start(save);
    // With the three chances at 0 the claims give clothes while there are some left. Three
    // distinct ids use up three claims, and the fourth pays the 7 gems although their chance is 0.
    for (int i = 0; i < 4; ++i) {
        ClaimReward();
    }
    EXPECT_EQ(Saved().unlockedItems.size(), 3U);
    EXPECT_EQ(Saved().gemsAmount, 7.0);
}

TEST_F(ClothingTest, ACoinRewardIsARoundedShareOfThePurseAndAtLeastOne) {
    PatchConfig(
        R"({"game_data": {"settings": {"task_claim_money_reward_chance": 100, "task_claim_gems_reward_chance": 0,
        "task_claim_coins_reward_min_max_percentage": [25, 25]}}})");
    Start(save);
    // The share is fixed at 25 percent, and halves round to the even number: 10 gives 2.5 and pays
    // 2, while 14 gives 3.5 and pays 4. An empty purse still pays 1.
    for (const auto& [held, paid] : {std::pair{0.0, 1.0}, {1000.0, 250.0}, {10.0, 2.0}, {14.0, 4.0}}) {
        Saved().softAmount = held;
        ClaimReward();
        EXPECT_EQ(Saved().softAmount, held + paid);
    }
    EXPECT_TRUE(Saved().unlockedItems.empty());
}

TEST_F(ClothingTest, TheInformationDialogOffersToWearOrToTakeOff) {
    OwnEverything();
    Start(save);
    // The order matters, since the second pass takes off the SkiMask that the first one put on.
    // The dialog offers only the action that fits the current state, so Setup has to run again.
    for (const auto& [button, bonus] : {std::pair{"Wear", 10.0}, {"TakeOff", 0.0}}) {
        PopupManager::Instance->customizeInfoPopup->Setup(Content().customizeItems.front());
        Press(std::string("ItemInfoDialog/Panel/") + button);
        EXPECT_EQ(Bonus(BonusType::CoinReward), bonus);
    }
}

using ItemIconsTest = GameTest;

TEST_F(ItemIconsTest, EveryBuiltInItemHasItsPictureUnderBothNames) {
    Start(TutorialDone());
    for (const CustomizeItem& item : Content().customizeItems) {
        const Sprite picture = IconManager::Instance->GetItemIcon(item.id);
        // Checked on its own so that two missing pictures cannot pass as a match below.
        EXPECT_TRUE(picture) << item.icon;
        EXPECT_TRUE(picture == IconManager::Instance->GetIcon(UIPopupCustomizeInfo::IconPrefix + item.icon))
            << item.icon;
    }
}

}  // namespace
}  // namespace scrapline
