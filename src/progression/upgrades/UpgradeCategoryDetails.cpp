/*
 * Prices, displays and carries out the purchase of a stat's next level. Clicks lead to
 * UpgradeItem, which raises the saved record, advances a matching quest, takes the payment and
 * then sends UPGRADE so that the other enabled rows redraw. Rows affect each other through the
 * save: buying damage also rewrites the Luck, Fitness and Blacksmith records. In a record, level
 * counts upward from purchases and is shown one higher, while levelDiff is a position in a value
 * table that damage purchases can push the other way for Luck and Blacksmith.
 */
#include "progression/upgrades/UpgradeCategoryDetails.h"

#include "core/audio/SoundManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/NumberHelper.h"
#include "data/PrestigeUpgradeId.h"
#include "data/Shortcuts.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/tutorial/UpgradeLesson.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "progression/WalletManager.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/clothing/UIPopupCustomize.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/upgrades/UIPopupUpgrade.h"
#include "progression/upgrades/UpgradeHelper.h"
#include "services/analytics/AnalyticsManager.h"

#include <cmath>

namespace scrapline {
namespace {

constexpr double PressedSeconds = 0.3;

// 10, 20 ... 100, then 150, 200, 300 ... 1000, and tenfold with every ten levels.
double BasePrice(int level) {
    // The formula below would charge 1.5 * 10 = 15 for level 1, so that level is settled here.
    if (level <= 1) {
        return 10.0;
    }
    const int digit = level % 10;
    const int decades = level / 10;
    const double unit = std::pow(10.0, decades + 1);
    // Level 11 gives 1.5 * 100 = 150 and level 12 gives 2 * 100 = 200. A digit of 0 counts as 1,
    // so level 20 gives 1 * 1000.
    return digit == 1 ? 1.5 * unit : std::max(digit, 1) * unit;
}

double TradingStep(int level) {
    constexpr std::array steps{1.0, 5.0, 20.0, 50.0, 200.0};
    constexpr int levelsPerStep = 50;
    // Levels 0 to 49 add 1, 50 to 99 add 5, and everything from 200 on stays at the last step,
    // 200.
    return steps.at(std::min(static_cast<std::size_t>(std::max(level, 0) / levelsPerStep), steps.size() - 1));
}

void TakeNextLevel(UpgradeSaveData& upgrade) {
    // The value must come before the level is raised, because the calculation already looks one
    // level ahead.
    upgrade.value = UpgradeCategoryDetails::GetNextUpgradeValueForUpgradeType(upgrade.upgradeType, upgrade);
    Increment(upgrade.level);
}

// Luck and Blacksmith give way on every second damage level.
bool TakeHalfStep(UpgradeSaveData& upgrade) {
    // Returns the old flag while flipping it, so of two calls in a row exactly one yields true.
    return std::exchange(upgrade.levelDiffThreat, !upgrade.levelDiffThreat);
}

}  // namespace

// Clothing lowers the base first and prestige then scales the rest: level 12 with 20 percent from
// clothing and 10 from prestige costs 0.9 * (200 - 40) = 144.
Cost UpgradeCategoryDetails::CalculateUpgrade(int upgradeLevel) const {
    const double prestige = PrestigeManager::Instance->GetPrestigeBonus(PrestigeUpgradeId::CheaperUpgrades);
    const double share = prestige > 0.0 ? (100.0 - prestige) / 100.0 : 1.0;
    // Health costs one gem at any level, reduced by prestige but not by clothing.
    if (upgradeType == UpgradeType::Health) {
        return {.gems = share};
    }
    const double clothing = CustomizeManager::Instance->GetBonus(BonusType::UpgradeCostReduced);
    const double base = BasePrice(upgradeLevel);
    return {.soft = share * (base - clothing / 100.0 * base)};
}

double UpgradeCategoryDetails::GetNextUpgradeValue() const {
    return GetNextUpgradeValueForUpgradeType(upgradeType, Upgrade());
}

double UpgradeCategoryDetails::GetNextUpgradeValueForUpgradeType(UpgradeType type, const UpgradeSaveData& upgrade) {
    // Stats with a table look up their next position, while Trading and damage add a step to the
    // saved value. The additions saturate, so a record at the integer limit does not wrap around.
    const int nextIndex = SaturatingAdd(upgrade.levelDiff, 1);
    const int nextLevel = SaturatingAdd(upgrade.level, 1);
    switch (type) {
        case UpgradeType::Fitness:
            return UpgradeHelper::GetFitnessValueForIndex(nextIndex);
        case UpgradeType::Luck:
            return UpgradeHelper::GetLuckValueForIndex(nextIndex);
        case UpgradeType::Health:
            return UpgradeHelper::GetHealthValueForIndex(nextIndex);
        case UpgradeType::Blacksmith:
            // Goes one step down, not up, because a Blacksmith purchase makes the forge cheaper.
            return UpgradeHelper::GetForgeCost(SaturatingAdd(upgrade.levelDiff, -1));
        case UpgradeType::Trading:
            return upgrade.value + TradingStep(nextLevel);
        default:
            return upgrade.value + GetMaxMinValueForLevel(nextLevel);
    }
}

double UpgradeCategoryDetails::GetMaxMinValueForLevel(int level) {
    constexpr int levelsPerTier = 20;
    if (level < levelsPerTier) {
        return 5.0;
    }
    const int tier = level / levelsPerTier;
    // Each tier spans 20 levels and starts with four at half the step: 20 to 23 give 25, 24 to 39
    // give 50, 40 to 43 give 250.
    return std::pow(10.0, tier - 1) * (level % levelsPerTier < 4 ? 25.0 : 50.0);
}

bool UpgradeCategoryDetails::CanFreeUpgrade() {
    return Saved().freeUpgrades > 0;
}

void UpgradeCategoryDetails::SetupUpgrade() {
    if (upgradeType == UpgradeType::Fitness) {
        // The Fitness table comes from Settings, so the saved value is recomputed from it before
        // it is shown.
        Upgrade().value = UpgradeHelper::GetFitnessValueForIndex(Upgrade().levelDiff);
    }
}

void UpgradeCategoryDetails::UpdateData() {
    categoryNameText->SetText(Translate(upgradeKey + ".text"));
    categoryDescriptionText->SetText(Translate(upgradeKey + ".description"));
    icon->sprite = upgradeSprite;
    const FormattedNumber level = NumberHelper::FormatNumber(Upgrade().level + 1.0);
    levelText->SetText(Translate("Lvl") + " " + level.number + " " + level.largeName);

    // The kept Trading amount is added to the current text only, not to the next value.
    const std::string current = ValueText(Upgrade().value) + KeptTradingText();
    const std::string next = ValueText(GetNextUpgradeValue());
    statsText->SetText(current + " <sprite name=arrow> <color=#75F03A><size=80%> " + next);
    if (currentUpgradeValueText) {
        currentUpgradeValueText->SetText(current);
    }
    if (nextUpgradeValueText) {
        nextUpgradeValueText->SetText(next);
    }
    nextUpgradeCostText->SetText(PriceText());
    CanAfford();
}

void UpgradeCategoryDetails::CanAfford() {
    // An empty NextStat equals no type, so during the lesson every button is off once nothing is
    // left to buy.
    const bool allowed = !UpgradeLesson::IsRunning() || UpgradeLesson::NextStat() == upgradeType;
    upgradeButton->SetInteractable(allowed && WalletManager::Instance->CanAfford(NextPrice()));
}

void UpgradeCategoryDetails::OnUpgradeClick() {
    // Checked again at the click, because UpgradeItem spends without asking the wallet first.
    if (WalletManager::Instance->CanAfford(NextPrice())) {
        UpgradeItem(false);
    } else {
        upgradeButton->SetInteractable(false);
    }
}

void UpgradeCategoryDetails::OnFreeUpgradeClick() {
    if (CanFreeUpgrade()) {
        UpgradeItem(true);
    }
}

void UpgradeCategoryDetails::OnForgeClick() {
    if (!UpgradeLesson::IsRunning()) {
        PopupManager::Instance->upgradePopup->ShowResearchPopup();
    }
}

void UpgradeCategoryDetails::UpgradeItem(bool freeUpgrade) {
    // Holds for free upgrades too, so the lesson cannot be bypassed with them.
    if (UpgradeLesson::IsRunning() && !UpgradeLesson::StillWants(upgradeType)) {
        return;
    }
    RaiseLevel();
    AnalyticsManager::Instance->LogEvent(Format("upgrade_{0}", NameOf(upgradeType)));
    AnalyticsManager::Instance->LogEvent("upgrade_item", "type", NameOf(upgradeType));
    CheckQuest();
    if (freeUpgrade) {
        Increment(Saved().freeUpgrades, -1);
    } else {
        // RaiseLevel has already stored the new level, so this is the level that NextPrice quoted:
        // a saved level of 4 was offered at the price of 5, and 5 is now in the record. Adding one
        // here would overcharge.
        WalletManager::Instance->Spend(CalculateUpgrade(Upgrade().level));
    }
    SoundManager::Instance->UI_upgrades_click.Post(*this);
    EventBroker::ExecuteEvent(EventManagerEnum::UPGRADE, upgradeType);

    // Needed because OnUpgradeExecuted ignores the row's own purchase.
    UpdateData();
    PopupManager::Instance->upgradePopup->CheckTutorial();
    // Without the stop, the routine of an earlier click would switch the new highlight off too
    // soon.
    _pressedRoutine.Stop();
    _pressedRoutine = StartRoutine(ShowPressed());
    Increment(Saved().persistentData.upgrades);
}

void UpgradeCategoryDetails::OnEnable() {
    // The row may have been hidden before its last highlight was over.
    pressedObject->SetActive(false);
    SetupUpgrade();
    UpdateData();
    // Listening lasts only while the row is enabled; the UpdateData above catches up on changes
    // made in the meantime.
    _events.Listen(EventManagerEnum::WALLET_UPDATE, &UpgradeCategoryDetails::CanAfford);
    _events.Listen(EventManagerEnum::UPGRADE, &UpgradeCategoryDetails::OnUpgradeExecuted);
}

void UpgradeCategoryDetails::OnDisable() {
    // Matters when the row is hidden but the dialog stays open, as the lesson may then have to
    // point elsewhere. CheckTutorial returns at once if the dialog is hidden as well.
    if (upgradeType == UpgradeType::MaxDamage && UpgradeLesson::IsRunning()) {
        PopupManager::Instance->upgradePopup->CheckTutorial();
    }
    _events.Clear();
}

void UpgradeCategoryDetails::OnUpgradeExecuted(UpgradeType bought) {
    if (bought != upgradeType) {
        UpdateData();
    }
}

UpgradeSaveData& UpgradeCategoryDetails::Upgrade() const {
    return UpgradeHelper::Record(upgradeType);
}

Cost UpgradeCategoryDetails::NextPrice() const {
    return CalculateUpgrade(SaturatingAdd(Upgrade().level, 1));
}

std::string UpgradeCategoryDetails::ValueText(double value) const {
    // Shows the value as it counts in play, bonuses included, not the bare saved number.
    const FormattedNumber shown = NumberHelper::FormatNumber(UpgradeHelper::EffectiveValue(upgradeType, value));
    return shown.number + "<size=70%>" + shown.largeName + Translate(upgradeKey + ".currency");
}

std::string UpgradeCategoryDetails::KeptTradingText() const {
    const double kept = Saved().softResetTradingValue;
    // Written as a negated comparison, so that a NaN also yields no text.
    if (upgradeType != UpgradeType::Trading || !(kept > 0.0)) {
        return {};
    }
    return "<size=100%> +" + NumberHelper::ReturnFormattedNumber(kept, 100, true) + "<size=70%>" +
           Translate(upgradeKey + ".currency");
}

std::string UpgradeCategoryDetails::PriceText() const {
    const Cost price = NextPrice();
    if (upgradeType == UpgradeType::Health) {
        return NumberHelper::FormatNumber(price.gems).number + " <sprite name=gem>";
    }
    return Translate("upgrades.number_format", NumberHelper::ReturnFormattedNumber(price.soft, 100, false));
}

void UpgradeCategoryDetails::RaiseLevel() {
    UpgradeSaveData& upgrade = Upgrade();
    // A copy, since TakeNextLevel changes the record in place and the damage cases need the old
    // level and value.
    const UpgradeSaveData before = upgrade;
    TakeNextLevel(upgrade);
    switch (upgradeType) {
        case UpgradeType::Fitness:
        case UpgradeType::Luck:
        case UpgradeType::Health:
            // Returning here keeps these stats clear of the penalties after the switch, which
            // apply to damage only.
            Increment(upgrade.levelDiff);
            return;
        case UpgradeType::Blacksmith:
            Increment(upgrade.levelDiff, -1);
            return;
        case UpgradeType::Trading:
            return;
        case UpgradeType::MaxDamage:
            // Every second MaxDamage purchase also brings a MinDamage level: going from a saved
            // level of 0 to 1 does not, going from 1 to 2 does.
            if (before.level % 2 != 0) {
                TakeNextLevel(UpgradeHelper::Record(UpgradeType::MinDamage));
            }
            break;
        case UpgradeType::MinDamage:
            // The maximum moves up by the same amount, without gaining a level, so the gap between
            // the two stays the same.
            UpgradeHelper::Record(UpgradeType::MaxDamage).value += upgrade.value - before.value;
            break;
    }
    // These run after the damage level has been stored, because the forge cost is computed from
    // it.
    CheckLuckLevelDiffChange();
    IncreaseFitnessLevelDiffThreat();
    CheckBlacksmithLevelDiffChange();
}

void UpgradeCategoryDetails::CheckLuckLevelDiffChange() {
    UpgradeSaveData& luck = UpgradeHelper::Record(UpgradeType::Luck);
    if (TakeHalfStep(luck)) {
        Increment(luck.levelDiff, -1);
        luck.value = UpgradeHelper::GetLuckValueForIndex(luck.levelDiff);
    }
}

void UpgradeCategoryDetails::IncreaseFitnessLevelDiffThreat() {
    Increment(UpgradeHelper::Record(UpgradeType::Fitness).fitnessLevelDiffThreatCount);
}

void UpgradeCategoryDetails::CheckBlacksmithLevelDiffChange() {
    UpgradeSaveData& blacksmith = UpgradeHelper::Record(UpgradeType::Blacksmith);
    if (TakeHalfStep(blacksmith)) {
        Increment(blacksmith.levelDiff);
    }
    // Recomputed even when levelDiff stays put, as the base price follows the damage level that
    // was just raised.
    blacksmith.value = UpgradeHelper::GetForgeCost(blacksmith.levelDiff);
}

void UpgradeCategoryDetails::CheckQuest() const {
    const QuestType kind = Quest::KindThatRaises(upgradeType);
    QuestSaveData* quest = CustomizeManager::Instance->UnfinishedQuest(kind);
    if (quest == nullptr) {
        return;
    }
    // The record counts stored levels and the goal is a shown one, which is one more.
    if (quest->currentValue + 2.0 < quest->progressGoal) {
        quest->currentValue += 1.0;
        PopupManager::Instance->customizePopup->UpdateData();
    } else {
        // With a goal of 5 and a record of 3, this purchase makes the shown level 5, so the quest
        // is finished rather than counted up.
        CustomizeManager::Instance->FinishQuest(kind);
    }
}

Routine UpgradeCategoryDetails::ShowPressed() {
    // A stopped earlier run may have left the highlight on; switching it off first makes it
    // activate anew.
    pressedObject->SetActive(false);
    pressedObject->SetActive(true);
    co_await Wait{PressedSeconds};
    pressedObject->SetActive(false);
}

}  // namespace scrapline
