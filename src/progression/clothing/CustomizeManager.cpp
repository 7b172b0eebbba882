/*
 * Manages which clothes are unlocked and worn, the bonuses they give and the draw for new ones.
 * The save holds the items, while `bonusToAmountMap` is derived from it and rebuilt when data
 * loads, on a new enemy and after a change of clothes. `ToggleItem` only edits the save and raises
 * an event, and the listener set up in `OnEnable` does the recalculation. Winning an item unlocks
 * it without putting it on, so bonuses stay as they are.
 */
#include "progression/clothing/CustomizeManager.h"

#include "core/popups/PopupManager.h"
#include "core/utility/ComponentExtensions.h"
#include "core/utility/Misc.h"
#include "core/utility/WeightedChanceExecutor.h"
#include "data/DataManager.h"
#include "data/PrestigeUpgradeId.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/prestige/UIPrestigeHud.h"
#include "ui/hud/UISideButtons.h"
#include "ui/rewards/UIPopupReward.h"

namespace scrapline {
namespace {

// Extra damage as a share of the weapon's: 40 gives 20 more.
constexpr double CriticalShare = 0.5;

// Null when the item is not unlocked. The pointer leads into the saved list, so do not hold on to
// it while records are added or erased.
CustomizeItemSaveData* UnlockedItem(ItemName id) {
    return FindFirst(Saved().unlockedItems, &CustomizeItemSaveData::id, id);
}

double DrawCoinReward() {
    const std::vector<int>& range = Settings().taskClaimCoinsRewardMinMaxPercentage;
    // A range with fewer than two entries gives 0 percent instead of reading past its end.
    const int percent = range.size() < 2 ? 0 : Random::Global().Between(range[0], range[1]);
    // 2000 coins at 15 percent come to about 300.
    return Saved().softAmount * static_cast<double>(static_cast<float>(percent) / 100.0F);
}

void ShowMoney(RewardType type, double amount) {
    const double whole = RoundToEven(amount);
    // An amount that rounds to 0 is raised to 1, so a player without coins still gets a reward of
    // 1. The balance is not touched here.
    PopupManager::Instance->rewardPopup->Setup(RewardData{.rewardType = type, .amount = whole == 0.0 ? 1.0 : whole});
}

}  // namespace

void CustomizeManager::Awake() {
    SetupSingleton(*this, Instance, false);
}

void CustomizeManager::OnEnable() {
    _events.Listen(EventManagerEnum::DATA_LOADED, &CustomizeManager::OnDataLoaded);
    _events.Listen(EventManagerEnum::EQUIPPED_ITEM, &CustomizeManager::SetupEqupiedItems);
    _events.Listen(EventManagerEnum::NEW_ENEMY, &CustomizeManager::CheckNewEnemy);
    _events.Listen(EventManagerEnum::NEW_ENEMY, &CustomizeManager::Initialize);
    _events.Listen(EventManagerEnum::CHAINSAW_DEACTIVATED, &CustomizeManager::OnChainsawDeactivated);
}

void CustomizeManager::OnDisable() {
    // Without this, enabling the component again would register the handlers a second time.
    _events.Clear();
}

void CustomizeManager::OnDataLoaded() {
    Initialize(false);
    // A saved quest may ask for a level that is already open, or that the map no longer has.
    CheckNewEnemy(false);
}

void CustomizeManager::Initialize(bool /*forceShow*/) {
    SetupEqupiedItems();
    SetupQuests();
}

void CustomizeManager::SetHudVisible(bool visible) const {
    const GameManager& game = *GameManager::Instance;
    mainHudObject->SetActive(visible);
    sideButtonsObject->SetActive(visible);
    game.uiPrestigeHud->SetActive(visible);
    // Hiding works in any case, but showing the leaderboard also needs prestige and the social
    // features.
    game.buttonLeaderboard->SetActive(visible && game.PrestigeEnabled() && DataManager::Instance->SocialActivated());
}

double CustomizeManager::GetBonus(BonusType type) const {
    // Only this type draws on prestige too: 10 from the upgrade and 5 from clothes make 15.
    const double prestige = type == BonusType::AutoSwingIncrease
                                ? PrestigeManager::Instance->GetPrestigeBonus(PrestigeUpgradeId::AutoAttack)
                                : 0.0;
    // `find` adds no entry to the map, and a type without one counts as 0.
    const auto worn = bonusToAmountMap.find(type);
    return worn != bonusToAmountMap.end() ? prestige + worn->second : prestige;
}

double CustomizeManager::CriticalDamageBonus() const {
    const auto roll = static_cast<double>(Random::Global().Value());
    // The bonus is a chance in percent: 25 succeeds for rolls below 0.25. Every call rolls afresh,
    // so call it once for each hit.
    return GetBonus(BonusType::CriticalDamageChance) / 100.0 > roll ? Saved().weaponDamage * CriticalShare : 0.0;
}

std::map<ItemCategory, ItemName>& CustomizeManager::EquippedItems() const {
    // Hands out the save's own map even from a const method; writing to it changes what is worn.
    return Saved().equippedItemsSaveData;
}

ItemName CustomizeManager::WornIn(ItemCategory category) const {
    const auto slot = EquippedItems().find(category);
    // A category without an entry reads the same as one that was emptied.
    return slot != EquippedItems().end() ? slot->second : ItemName::None;
}

const CustomizeItem* CustomizeManager::GetCustomizeItemForId(ItemName id) const {
    return FindFirst(Content().customizeItems, &CustomizeItem::id, id);
}

std::size_t CustomizeManager::UnlockedItemsCount() const {
    return Saved().unlockedItems.size();
}

std::size_t CustomizeManager::TotalItemsCount() const {
    return Content().customizeItems.size();
}

void CustomizeManager::SetupEqupiedItems() {
    for (const BonusType type : ValuesOf<BonusType>()) {
        // Start from 0, or the bonus of an item that was taken off would linger and the others
        // would be added twice.
        bonusToAmountMap[type] = 0;
    }
    // Has to run before the sum, so that only known, unlocked items count.
    DropUnknownItems();
    for (const auto& [slot, id] : EquippedItems()) {
        if (const CustomizeItem* item = id != ItemName::None ? GetCustomizeItemForId(id) : nullptr) {
            // Items that share a bonus type add up: 5 and 10 give 15.
            Increment(bonusToAmountMap[item->bonusType], item->bonusAmount);
        }
    }
    EventBroker::ExecuteEvent(EventManagerEnum::BONUSES_RECALCULATED);
}

void CustomizeManager::DropUnknownItems() {
    // The records go first because the loop below checks the slots against them: an item gone from
    // the content loses its record here and then its slot.
    std::erase_if(Saved().unlockedItems,
                  [this](const CustomizeItemSaveData& record) { return GetCustomizeItemForId(record.id) == nullptr; });
    for (auto& [slot, id] : EquippedItems()) {
        if (UnlockedItem(id) == nullptr) {
            // The slot stays in the map and is only emptied, which is safe while iterating over
            // it.
            id = ItemName::None;
        }
    }
}

void CustomizeManager::ToggleItem(const CustomizeItem& item) {
    // Worked out before the slot is overwritten. Choosing the worn item takes it off; choosing
    // another replaces it, as a category holds one item.
    const bool puttingOn = WornIn(item.category) != item.id;
    EquippedItems()[item.category] = puttingOn ? item.id : ItemName::None;
    // Only putting an item on clears its new mark.
    if (CustomizeItemSaveData* record = UnlockedItem(item.id); record != nullptr && puttingOn) {
        record->isNew = false;
    }
    // Raised after the save is changed, because `SetupEqupiedItems` reads the slots from there.
    EventBroker::ExecuteEvent(EventManagerEnum::EQUIPPED_ITEM);
    GameManager::Instance->uiSideButtons->UpdateData();
}

void CustomizeManager::ClaimNewItem() {
    std::vector<const CustomizeItem*> missing;
    for (const CustomizeItem& item : Content().customizeItems) {
        if (UnlockedItem(item.id) == nullptr) {
            missing.push_back(&item);
        }
    }
    // Money comes when nothing is left to unlock, or by chance: a setting of 30 means rolls below
    // 0.3. Testing for an empty list first also keeps the draw below from indexing into nothing.
    if (missing.empty() || Random::Global().Value() < Settings().taskClaimMoneyRewardChance / 100.0F) {
        GiveMoneyReward();
        return;
    }
    // The draw covers only items that are still locked, so it never gives a duplicate.
    const CustomizeItem& won = *missing[Random::Global().Index(missing.size())];
    Saved().unlockedItems.push_back({.id = won.id, .isNew = true, .category = won.category});
    PopupManager::Instance->rewardPopup->Setup(won);
}

void CustomizeManager::GiveMoneyReward() {
    // Both rewards are wrapped in functions, so the coin percentage is not rolled unless that
    // function runs.
    const auto gems = [] { ShowMoney(RewardType::Gems, Settings().taskClaimGemsRewardAmount); };
    const auto coins = [] { ShowMoney(RewardType::Soft, DrawCoinReward()); };
    // The settings are percentages turned into weights: 40 becomes 0.4.
    WeightedChanceExecutor({{gems, static_cast<double>(Settings().taskClaimGemsReward / 100.0F)},
                            {coins, static_cast<double>(Settings().taskClaimCoinsReward / 100.0F)}})
        .Execute();
}

}  // namespace scrapline
