/*
 * Decides on and carries out the bot's visits to the map, tasks, wardrobe, prestige and settings
 * dialogs. Apart from the reset, which its caller decides on, an errand first weighs the saved
 * state and returns false before any press if nothing is worth doing. It then presses named
 * controls in the order in which the dialogs open. Two tables of worth steer the choice of clothes
 * and prestige upgrades, and what they do not list is passed over. Levels count from 0 here, but
 * from 1 in the names of the map's controls.
 */
#include "pacing/Errands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "core/popups/PopupManager.h"
#include "core/utility/Misc.h"
#include "data/PrestigeUpgradeId.h"
#include "data/Shortcuts.h"
#include "gameplay/enemies/EnemyManager.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/prestige/UIButtonPrestige.h"
#include "progression/prestige/UIPopupPrestigeClaim.h"
#include "progression/prestige/UIPopupPrestigeSelection.h"

namespace scrapline::errands {
namespace {

constexpr double MostHitsToBear = 120.0;
constexpr double PointsWorthTheFirstClaim = 25.0;
constexpr double PointsWorthAClaim = 100.0;
constexpr double SecondsForTheMapToSettle = 1.0;

// What one point of each bonus is worth to the bot.
const std::map<BonusType, double> BonusWorth{
    {BonusType::MaxDamageIncrease, 1.0},    {BonusType::Armor, 1.0},
    {BonusType::CriticalDamageChance, 0.6}, {BonusType::CoinReward, 0.6},
    {BonusType::ShieldIgnore, 0.4},         {BonusType::UpgradeCostReduced, 0.4},
    {BonusType::AutoSwingIncrease, 0.3},    {BonusType::MinDamageIncrease, 0.2},
    {BonusType::ForgeReduceCost, 0.2},      {BonusType::HealthIncreased, 0.02}};

// The prestige upgrades that help a player who buys nothing. The bot saves for the lowest price per worth.
const std::map<std::string, double> PrestigeWorth{{PrestigeUpgradeId::AdditionalInitialDamage, 3.0},
                                                  {PrestigeUpgradeId::EnemyInstantKill, 3.0},
                                                  {PrestigeUpgradeId::CoinStart, 3.0},
                                                  {PrestigeUpgradeId::CheaperUpgrades, 3.0},
                                                  {PrestigeUpgradeId::AutoAttack, 1.0},
                                                  {PrestigeUpgradeId::IdleReward, 1.0},
                                                  {PrestigeUpgradeId::ChainsawAppearChance, 1.0},
                                                  {PrestigeUpgradeId::Armor, 1.0}};

// Starts from the newest level, or from an unfinished hunt's enemy if that is earlier, and steps
// down while a kill takes more than 120 hits. A shield that the gun cannot get through gives
// infinity, so such a level is stepped over too. Level 0 is accepted however many hits it takes.
int BestLevel() {
    int level = Saved().level;
    if (const QuestSaveData* hunt = CustomizeManager::Instance->UnfinishedQuest(QuestType::KILL_ENEMY)) {
        level = std::min(level, hunt->enemyId);
    }
    while (level > 0 && HitsToKill(level) > MostHitsToBear) {
        --level;
    }
    return level;
}

// An unknown item or an unlisted bonus is worth 0, so it never replaces what is worn. Otherwise
// amount and weight are multiplied: 10 points of armour are worth 10, while 100 points of health
// are worth only 2.
double WorthOf(ItemName name) {
    const CustomizeItem* item = CustomizeManager::Instance->GetCustomizeItemForId(name);
    return item != nullptr && BonusWorth.contains(item->bonusType) ? item->bonusAmount * BonusWorth.at(item->bonusType)
                                                                   : 0.0;
}

// Finds the lowest price per worth, either among the upgrades that can be bought now or among all
// that are unlocked and unfinished, including those still too dear. A cost of 30 at worth 3 gives
// 10 and beats a cost of 15 at worth 1. On a tie the earlier button stays.
const UIButtonPrestige* WantedPrestigeUpgrade(bool onlyAffordable) {
    const auto dearness = [](const UIButtonPrestige& node) {
        return node.GetCost() / PrestigeWorth.at(node.prestigeId);
    };
    const UIButtonPrestige* wanted = nullptr;
    for (const auto& node : PopupManager::Instance->prestigeSelectionPopup->prestigeButtons) {
        const bool isOnSale = onlyAffordable ? node->CanBuy() : node->isUnlocked && !node->IsCompleted();
        // The table is asked first because dearness looks the upgrade up with at, which throws for
        // one that is not listed.
        if (isOnSale && PrestigeWorth.contains(node->prestigeId) &&
            (wanted == nullptr || dearness(*node) < dearness(*wanted))) {
            wanted = node.Get();
        }
    }
    return wanted;
}

}  // namespace

bool GoToBestLevel(Hands& hands) {
    const int level = BestLevel();
    if (level == Saved().curLevel) {
        return false;
    }
    hands.Press("BottomBar/Map");
    hands.driver.Wait(SecondsForTheMapToSettle);
    // Level 4 in the save is the control Level5.
    hands.Press(fmt::format("Levels/Level{}", level + 1));
    return true;
}

bool ClaimQuest(Hands& hands) {
    const QuestSaveData* quest = FindFirst(Saved().questsSaveData, &QuestSaveData::finished, true);
    if (quest == nullptr) {
        return false;
    }
    // The name is made before the first press, because the game runs on during a press and the
    // quest belongs to its saved data.
    const std::string claim = fmt::format("Task{}/Claim", quest->questId);
    hands.Press("BottomBar/Tasks");
    hands.Press(claim);
    return true;
}

bool WearBetterItem(Hands& hands) {
    const auto* found = FindFirstIf(Saved().unlockedItems, [](const CustomizeItemSaveData& item) {
        return WorthOf(item.id) > WorthOf(CustomizeManager::Instance->WornIn(item.category));
    });
    if (found == nullptr) {
        return false;
    }
    // A copy is kept because the game runs on during the presses, and the entry found belongs to
    // its saved list.
    const CustomizeItemSaveData item = *found;
    hands.Press("BottomBar/Wardrobe");
    hands.Press(fmt::format("Room/{}", NameOf(item.category)));
    hands.Press(fmt::format("Content/{}", NameOf(item.id)));
    return true;
}

bool ClaimPrestigePoints(Hands& hands, bool beforeReset) {
    // With 40 points to claim, a player without prestige upgrades goes at once, since 25 are
    // enough. One who has some waits for 100, unless a reset is due, when a single point will do.
    const double usual = Saved().prestigeUpgradesSaveData.empty() ? PointsWorthTheFirstClaim : PointsWorthAClaim;
    if (Saved().prestigeAmountToClaim < (beforeReset ? 1.0 : usual) || !UIPopupPrestigeClaim::CanAfford()) {
        return false;
    }
    hands.Press("Points/Claim");
    hands.Press("PrestigeClaimDialog/Panel/Claim");
    return true;
}

bool BuyPrestigeUpgrade(Hands& hands, bool beforeReset) {
    const UIButtonPrestige* node = WantedPrestigeUpgrade(beforeReset);
    // The wanted upgrade may be one that the bot is still saving for. It then buys nothing, rather
    // than spend the points on a worse one.
    if (node == nullptr || !node->CanBuy()) {
        return false;
    }
    hands.Press("Controls/PrestigeTree");
    hands.Press(node->prestigeId);
    hands.Press("InfoDialog/Panel/Buy");
    return true;
}

void Reset(Hands& hands) {
    hands.Press("TopBar/Settings");
    hands.Press("SoftReset");
    hands.Press("ConfirmationDialog/Panel/Yes");
    // Both conditions matter: the level shows that the save has started over, and the button that
    // the screen can be used again. The caller opens a new run straight after this.
    if (!hands.driver.WaitUntil([] { return Saved().level == 0 && Screen::CanPress("TopBar/Settings"); })) {
        throw DriveError("The game did not start over");
    }
}

// The shield is taken off each hit and the result is rounded up. With 12 damage against a shield
// of 2, an enemy with 100 health takes 10 hits and one with 101 takes 11. A level beyond the list
// of enemies throws.
double HitsToKill(int level) {
    const EnemyData& enemy = EnemyManager::Instance->Enemies().at(static_cast<std::size_t>(level));
    const double damage = Saved().weaponDamage - enemy.shield;
    return damage > 0.0 ? std::ceil(enemy.hp / damage) : std::numeric_limits<double>::infinity();
}

}  // namespace scrapline::errands
