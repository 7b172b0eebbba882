#include "data/SaveRepair.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <limits>

#include <fmt/format.h>

#include "core/utility/Misc.h"
#include "data/SaveLayout.h"
#include "data/Shortcuts.h"
#include "platform/engine/Random.h"
#include "progression/upgrades/UpgradeHelper.h"

namespace scrapline {

namespace {

constexpr double FirstWeaponDamage = 10.0;

// The values of Luck and Blacksmith come from their tables.
constexpr std::array<UpgradeSaveData, 7> StartingUpgrades{{
    {.upgradeType = UpgradeType::Fitness, .levelDiff = 19},
    {.upgradeType = UpgradeType::MinDamage, .value = 5.0},
    {.upgradeType = UpgradeType::MaxDamage, .value = 10.0},
    {.upgradeType = UpgradeType::Luck, .levelDiff = 10, .levelDiffThreat = true},
    {.upgradeType = UpgradeType::Blacksmith, .levelDiff = 5, .levelDiffThreat = true},
    {.upgradeType = UpgradeType::Trading, .value = 1.0},
    {.upgradeType = UpgradeType::Health},
}};

template <std::floating_point Number>
void MakeFinite(Number& value, Number inPlaceOfNan = 0) {
    using Limits = std::numeric_limits<Number>;
    value = std::isnan(value) ? inPlaceOfNan : std::clamp(value, Limits::lowest(), Limits::max());
}

template <class Record>
void MakeMembersFinite(Record& record) {
    save_layout::Members(record, []<class Member>(std::string_view /*name*/, Member& member) {
        if constexpr (std::floating_point<Member>) {
            MakeFinite(member);
        }
    });
}

// A random GUID (version 4), in upper case.
std::string NewUserId() {
    const std::uint64_t high = Random::Global().NextBits();
    const std::uint64_t low = Random::Global().NextBits();
    return fmt::format("{:08X}-{:04X}-4{:03X}-{:04X}-{:012X}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

void MoveLegacyQuestIntoList(SaveData& save) {
    if (save.questSaveData && save.questSaveData->questId > 0) {
        save.questsSaveData.push_back(*save.questSaveData);
        save.questSaveData.reset();
    }
}

// The two table lookups read the live save's records, so each record is in the list before it gets its value.
void AddMissingUpgrades(SaveData& save) {
    for (const UpgradeSaveData& starting : StartingUpgrades) {
        if (UpgradeHelper::GetUpgradeForType(starting.upgradeType) != nullptr) {
            continue;
        }
        UpgradeSaveData& record = save.upgradeSaveData.emplace_back(starting);
        if (record.upgradeType == UpgradeType::Luck) {
            record.value = UpgradeHelper::GetLuckValueForIndex(record.levelDiff);
        } else if (record.upgradeType == UpgradeType::Blacksmith) {
            record.value = UpgradeHelper::GetForgeCost(record.levelDiff);
        }
    }
}

}  // namespace

void RepairNumbers(SaveData& save) {
    const SaveData fresh;
    MakeFinite(save.health, fresh.health);
    MakeFinite(save.forgingSuccessBooster, fresh.forgingSuccessBooster);
    MakeMembersFinite(save);
    save.level = std::max(save.level, 0);
    // What a reward dialog still owes is never below nothing, or it would be taken off the next reward.
    save.unclaimedSoftAmount = std::max(save.unclaimedSoftAmount, 0.0);
    save.unclaimedGemsAmount = std::max(save.unclaimedGemsAmount, 0.0);

    // A stat that has lost its value starts over, like one whose record is missing.
    std::erase_if(save.upgradeSaveData, [](const UpgradeSaveData& record) { return std::isnan(record.value); });
    for (UpgradeSaveData& record : save.upgradeSaveData) {
        MakeFinite(record.value);
        record.level = std::max(record.level, 0);
    }
    for (PrestigeUpgradeSaveData& record : save.prestigeUpgradesSaveData) {
        record.level = std::max(record.level, 0);
    }
    for (QuestSaveData& quest : save.questsSaveData) {
        MakeMembersFinite(quest);
    }
}

void RepairLiveSave() {
    SaveData& save = Saved();
    if (save.userId.empty()) {
        save.userId = NewUserId();
    }
    // A reset also sets the count of starts back to 0, but its player has chosen these already.
    if (save.appStarts == 0 && !save.userInited) {
        const SaveData fresh;
        save.allowMusic = fresh.allowMusic;
        save.allowSound = fresh.allowSound;
        save.performance = fresh.performance;
    }
    MoveLegacyQuestIntoList(save);
    RepairNumbers(save);
    for (const ItemCategory category : ValuesOf<ItemCategory>()) {
        save.equippedItemsSaveData.try_emplace(category, ItemName::None);
    }
    AddMissingUpgrades(save);
    if (save.weaponDamage <= 0.0) {
        save.weaponDamage = FirstWeaponDamage;
    }
}

void FitSaveToContent(SaveData& save, const GameData& content) {
    if (const auto* map = EntryAt(content.enemies, save.mapLevel); map == nullptr || map->empty()) {
        save.mapLevel = 0;
    }
    const auto levels = static_cast<int>(content.enemies.at(static_cast<std::size_t>(save.mapLevel)).size());
    save.curLevel = std::max(std::min(save.curLevel, levels - 1), 0);
}

}  // namespace scrapline
