/*
 * Follows prestige points from the claim, through two purchases in the tree, to the tour that
 * starts after a soft reset. The new tour must begin with the bought damage and coins, with the
 * points spent and with the tree still open where it was.
 */
#include "data/GameData.h"
#include "data/PrestigeUpgradeId.h"
#include "data/Shortcuts.h"
#include "progression/prestige/PrestigeManager.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

using PrestigePlaythroughTest = GameTest;

TEST_F(PrestigePlaythroughTest, ClaimedPointsBuyAHeadStartForTheNextTour) {
    SaveData save = TutorialDone();
    save.level = 10;
    save.prestigeEnabled = true;
    save.gemsAmount = 1.0;
    save.prestigeAmountToClaim = 100.0;
    save.upgradeSaveData = {{.upgradeType = UpgradeType::Trading, .level = 24, .value = 25.0}};
    Start(save);

    Press("Points/Claim");
    Press("PrestigeClaimDialog/Panel/Claim");
    Press("PrestigeTree");
    // Filled in the order of the loop, so index 0 is the damage upgrade and index 1 the coin
    // start. The checks after the reset rely on that order.
    std::vector<PrestigeUpgradeData> bought;
    for (const char* id : {PrestigeUpgradeId::AdditionalInitialDamage, PrestigeUpgradeId::CoinStart}) {
        Press(id);
        Press("InfoDialog/Panel/Buy");
        bought.push_back(*PrestigeManager::Instance->GetPrestigeUpgradeData(id));
    }
    Press("PrestigeTreeDialog/Panel/Continue");

    Press("TopBar/Settings");
    Press("SoftReset");
    Press("ConfirmationDialog/Panel/Yes");
    // The player began on level 10, so level 0 shows that the reset has happened.
    ASSERT_TRUE(WaitUntil([] { return Saved().level == 0 && CanPress("PrestigeTree"); }));
    EXPECT_EQ(Saved().weaponDamage, bought[0].bonusAmount[0]);
    EXPECT_EQ(Saved().softAmount, bought[1].bonusAmount[0]);
    // The 100 claimed points outlast the reset, less the first-level cost of both upgrades.
    EXPECT_EQ(Saved().prestigeAmount, 100.0 - bought[0].cost[0] - bought[1].cost[0]);

    Press("PrestigeTree");
    Press(PrestigeUpgradeId::CheaperUpgrades);
    EXPECT_TRUE(WaitUntil([] { return IsVisible("InfoDialog"); })) << "the tree has kept its open branches";
}

}  // namespace
}  // namespace scrapline
