/*
 * Starts a new run by swapping the live save for a default one and copying back what outlasts a
 * reset. The order matters. The Trading value is read before the swap, FixDataAfterLoad runs on
 * the fresh save before the carried fields go in, and the head start and the opened features are
 * written last, over whatever stands there by then.
 */
#include "gameplay/SaveReset.h"

#include <utility>

#include "data/DataManager.h"
#include "data/PrestigeUpgradeId.h"
#include "data/Shortcuts.h"
#include "platform/engine/Math.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/upgrades/UpgradeHelper.h"

namespace scrapline {
namespace {

void CarryOver(const SaveData& old, SaveData& save) {
    save.userId = old.userId;
    save.userInited = true;
    save.timeTotal = old.timeTotal;
    save.persistentData = old.persistentData;
    save.achievements = old.achievements;

    save.gemsAmount = old.gemsAmount;
    save.hardAmount = old.hardAmount;
    // Points earned but not yet claimed are paid out here, and the pending amount is not copied: 5
    // held and 3 to claim give 8.
    save.prestigeAmount = old.prestigeAmount + old.prestigeAmountToClaim;
    save.prestigeUpgradesSaveData = old.prestigeUpgradesSaveData;
    save.unlockedItems = old.unlockedItems;

    save.tutorialStep = old.tutorialStep;
    save.skipitIntroductionDone = old.skipitIntroductionDone;

    save.currentLanguage = old.currentLanguage;
    save.allowMusic = old.allowMusic;
    save.allowSound = old.allowSound;
    save.allowDwarfSpeech = old.allowDwarfSpeech;
    save.performance = old.performance;
}

void ApplyHeadStart(SaveData& save) {
    const PrestigeManager& prestige = *PrestigeManager::Instance;
    // A configured damage of 0 would leave a gun that can never earn its replacement.
    if (const double damage = prestige.GetPrestigeBonus(PrestigeUpgradeId::AdditionalInitialDamage); damage > 0.0) {
        save.weaponDamage = damage;
    }
    if (const double coins = prestige.GetPrestigeBonus(PrestigeUpgradeId::CoinStart); coins > 0.0) {
        save.softAmount = coins;
    }
}

void OpenFeatures(SaveData& save) {
    save.questsEnabled = true;
    save.streakUnlocked = true;
    save.adsEnabled = true;
    save.prestigeEnabled = true;
    save.shopEnabled = true;
}

}  // namespace

void ResetSave(bool softReset) {
    const double trading = UpgradeHelper::Record(UpgradeType::Trading).value;
    SaveData& save = Saved();
    // The reference still names the live save, so all that follows writes into the new state.
    const SaveData old = std::exchange(save, SaveData{});
    DataManager::Instance->FixDataAfterLoad();

    CarryOver(old, save);
    // The counter is part of persistentData, so it can rise only after CarryOver, whose copy would
    // overwrite it.
    Increment(save.persistentData.softResets);
    if (softReset) {
        // Banked bonuses add up over soft resets: 20 from before and a Trading value of 15 make
        // 35. Any other reset leaves the field at its default.
        save.softResetTradingValue = old.softResetTradingValue + trading;
    }
    ApplyHeadStart(save);
    OpenFeatures(save);
}

}  // namespace scrapline
