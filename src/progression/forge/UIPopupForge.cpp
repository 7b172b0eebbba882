/*
 * Runs a forge from the press to the result. OnForgeClick locks the dialog and stops the needle,
 * StartForging waits and then shows the forging scene, and the end of that animation calls
 * OnForgeAnimationFinished, which takes the price, rolls, and goes to Succeed or Fail. The needle
 * stays disabled throughout, so its position read at the end is still the one from the press. The
 * gun's damage, the luck and the failure booster live in the save, and UpdateData redraws the
 * dialog from there.
 */
#include "progression/forge/UIPopupForge.h"

#include "core/audio/SoundManager.h"
#include "core/text/NumberHelper.h"
#include "core/utility/AnimationHash.h"
#include "data/GameData.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/player/PlayerManager.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "progression/WalletManager.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/prestige/UIPrestigeHud.h"
#include "progression/upgrades/UpgradeHelper.h"
#include "services/ads/AdsManager.h"
#include "ui/health/UIPlayerInfo.h"
#include "ui/hud/UINotificationCenter.h"

#include <cmath>

namespace scrapline {
namespace {

constexpr double SecondsOnTheNeedle = 1.0;
constexpr int SureForgesAfterReset = 3;
constexpr double TradeInShare = 0.8;

bool IsForgeLesson() {
    return TutorialManager::Instance->CurStep() == TutorialStepEnum::MAKE_NEW_WEAPON;
}

double StatValue(UpgradeType type) {
    return UpgradeHelper::EffectiveValue(type, UpgradeHelper::Record(type).value);
}

std::string DamageText(double damage, int magnitudeSize) {
    const FormattedNumber shown = NumberHelper::FormatNumber(damage);
    return Format("{0} <size={1}%>{2}", shown.number, magnitudeSize, shown.largeName);
}

// Uses up a sure forge, if one was bought.
double TakeChance() {
    if (Saved().forgeAdLuck >= 1) {
        --Saved().forgeAdLuck;
        return 1.0;
    }
    // Luck is kept in percent while the roll works in fractions: 25 becomes 0.25.
    return UIPopupForge::GetLuckUpgradeValue() / 100.0;
}

// A heavier gun is slower: every two damage levels bought since the last one cost a step of Fitness.
void ApplyFitnessPenalty() {
    UpgradeSaveData& fitness = UpgradeHelper::Record(UpgradeType::Fitness);
    // Reads the count and zeroes it in one step, so the same levels are not charged again at the
    // next success.
    const auto levelsBought = static_cast<float>(std::exchange(fitness.fitnessLevelDiffThreatCount, 0));
    // Halves round up: three levels bought cost two steps, and none cost nothing.
    Increment(fitness.levelDiff, -ToInt(std::ceil(levelsBought / 2.0F)));
    fitness.value = UpgradeHelper::GetFitnessValueForIndex(fitness.levelDiff);
}

}  // namespace

// Ignores the request while a forge is under way, since the price is taken only at the end.
void UIPopupForge::Close() {
    if (!_forging) {
        UIPopup::Close();
    }
}

void UIPopupForge::PlayOpenSound() {
    SoundManager::Instance->animation_research_open.Post(*this);
}

void UIPopupForge::PlayCloseSound() {
    SoundManager::Instance->animation_research_close.Post(*this);
}

double UIPopupForge::GetMinUpgradeValue() {
    return StatValue(UpgradeType::MinDamage);
}

double UIPopupForge::GetMaxUpgradeValue() {
    return StatValue(UpgradeType::MaxDamage);
}

double UIPopupForge::GetLuckUpgradeValue() {
    return StatValue(UpgradeType::Luck);
}

double UIPopupForge::GetBlacksmithUpgradeValue() {
    return StatValue(UpgradeType::Blacksmith);
}

// The discount is a percentage of the Blacksmith value: a value of 200 with a bonus of 15 costs
// 170.
Cost UIPopupForge::GetForgeCost() {
    const double discount = CustomizeManager::Instance->GetBonus(BonusType::ForgeReduceCost);
    return {.soft = GetBlacksmithUpgradeValue() * (1.0 - discount / 100.0)};
}

void UIPopupForge::OnForgeClick() {
    // A bar end at exactly zero counts as not set, and no forge starts.
    if (_forging || sliderMinX == 0.0 || sliderMaxX == 0.0) {
        return;
    }
    SetForging(true);
    SoundManager::Instance->UI_upgrades_click.Post(*this);
    // Stopped before the tutorial is hidden, or a pending PointAtForgeButton could bring the
    // pointer back.
    _pointing.Stop();
    TutorialManager::Instance->HideTutorial();
    StartRoutine(StartForging());
}

void UIPopupForge::OnForgeAnimationFinished() {
    transitionObject->SetActive(false);
    // Paid before the roll, so a failure costs as much as a success.
    WalletManager::Instance->Spend(GetForgeCost());
    const double chance = TakeChance();
    // The booster is the top of the roll. With a chance of 0.25 and a booster of 1, failures lower
    // it to 0.75, 0.5 and 0.25, and the fourth roll cannot exceed the chance.
    const float roll = Random::Global().Between(0.0F, Saved().forgingSuccessBooster);
    // Has to be read before Succeed changes the gun and before SetForging lets the needle move
    // again.
    const double damage = DamageAtNeedle();
    // Three ways to win: any luck at all while `forgingLevel` is 0, 1 or 2, the tutorial's forge
    // lesson, or the roll itself.
    if ((chance > 0.0 && Saved().forgingLevel < SureForgesAfterReset) || IsForgeLesson() || chance >= roll) {
        Succeed(damage);
    } else {
        Fail(damage, chance);
    }
    SetForging(false);
    UpdateData();
}

// The quest is credited here, when the player closes the panel, and not in Succeed.
void UIPopupForge::CloseSuccessPopup() {
    HideSuccessPopup();
    SoundManager::Instance->UI_close.Post(*this);
    _animator->SetTrigger(AnimationHash::Close);
    GameManager::Instance->CheckRateUs();
    CustomizeManager::Instance->CountDeed(QuestType::SUCCESSFULLY_FORGE);
}

// Only starts the closing clip; NewGunAnimationHelper calls HideFailurePopup to swap the panels.
void UIPopupForge::CloseFailurePopup() {
    failurePopupAnimator->SetTrigger(AnimationHash::Close);
}

void UIPopupForge::HideSuccessPopup() {
    successObject->SetActive(false);
    startObject->SetActive(true);
}

void UIPopupForge::HideFailurePopup() {
    failureObject->SetActive(false);
    startObject->SetActive(true);
    PlayOpenSound();
}

void UIPopupForge::ShowAd() {
    // True grants the sure forge at once; otherwise it comes through the AD_Watched event, to the
    // same handler.
    if (AdsManager::Instance->SpendSkipitOrShowAd(AdType::Forge)) {
        OnAdWatched(AdType::Forge);
    }
}

void UIPopupForge::CheckTutorial() {
    TutorialManager::Instance->HidePointer();
    _pointing.Stop();
    if (IsForgeLesson()) {
        TutorialManager::Instance->tutorialController->UpdatePosition(TutorialPosition::Top);
        _pointing = StartRoutine(PointAtForgeButton());
    }
}

void UIPopupForge::OnEnable() {
    // Clears a lock left by a forge that was cut short, which would keep Close and the forge
    // button blocked.
    SetForging(false);
    UpdateData();
    CheckTutorial();
    _events.Listen(EventManagerEnum::AD_Loaded, &UIPopupForge::OnAdLoaded);
    _events.Listen(EventManagerEnum::AD_Watched, &UIPopupForge::OnAdWatched);
    _events.Listen(EventManagerEnum::WALLET_UPDATE, &UIPopupForge::CanAfford);
    startObject->SetActive(true);
}

void UIPopupForge::OnDisable() {
    TutorialManager& tutorial = *TutorialManager::Instance;
    if (tutorial.TutorialMode() && IsForgeLesson()) {
        if (_forged) {
            tutorial.StartTimerForTutorialInit();
        } else {
            tutorial.OpenForgeCallback(false);
        }
    }
    _events.Clear();
    sliderActiveObject->SetActive(false);
}

void UIPopupForge::UpdateData() {
    // The range starts no lower than the present gun, as in DamageAtNeedle.
    const double low = std::floor(std::max(GetMinUpgradeValue(), Saved().weaponDamage));
    const double high = GetMaxUpgradeValue();
    minText->SetText(DamageText(low, 60));
    // When the gun has caught up with the maximum, the bar still promises one more point: a gun of
    // 120 with a maximum of 110 shows 120 to 121.
    maxText->SetText(DamageText(low >= high ? low + 1.0 : high, 60));
    currentDamageText->SetText(DamageText(Saved().weaponDamage, 80));
    // Only looks at the sure forge; TakeChance is what uses it up.
    successRateText->SetText(Format("{0}<size=70%>%", Saved().forgeAdLuck > 0 ? 100.0 : GetLuckUpgradeValue()));
    const FormattedNumber price = NumberHelper::FormatNumber(GetForgeCost().soft);
    priceText->SetText(price.number + " " + price.largeName + "<sprite name=coin>");
    CanAfford();
    ShowNextWeapon();
    CheckForAd();
}

void UIPopupForge::ShowNextWeapon() {
    const AxeData* next = PlayerManager::Instance->GetNextWeaponData();
    nextWeaponText->SetText(next != nullptr ? Translate("new_gun.next_weapon", DamageText(next->damage, 80))
                                            : Translate("new_gun.max_weapon_reached"));
    nextWeaponImage->sprite = PlayerManager::Instance->GetNextWeaponSprite();
}

void UIPopupForge::CanAfford() {
    // Runs at every wallet change too, so it checks `_forging` to keep the button dark until the
    // result.
    upgradeButton->SetInteractable(!_forging && WalletManager::Instance->CanAfford(GetForgeCost()));
}

void UIPopupForge::CheckForAd() {
    const bool skipit = AdsManager::HasSkipit();
    // The offer disappears while a sure forge is waiting to be used.
    freeButton->SetActive(!TutorialManager::Instance->TutorialMode() && Saved().forgeAdLuck == 0 &&
                          AdsManager::Instance->CanTakeOffer());
    freeIconSkip->SetActive(skipit);
    freeButtonText->SetText(Translate(skipit ? "new_gun.use_skippits" : "new_gun.watch_ad"));
}

void UIPopupForge::OnAdLoaded(AdType /*type*/) {
    CheckForAd();
}

void UIPopupForge::OnAdWatched(AdType type) {
    if (type == AdType::Forge) {
        // Set and not added, so repeated rewards before a forge still leave one sure forge.
        Saved().forgeAdLuck = 1;
        UpdateData();
    }
}

// While a forge is under way the needle stands still, and the player can neither start another nor walk out on the
// bill.
void UIPopupForge::SetForging(bool forging) {
    // Set before CanAfford, which reads it.
    _forging = forging;
    sliderAnimator->SetEnabled(!forging);
    sliderActiveObject->SetActive(forging);
    closeButton->SetInteractable(!forging);
    CanAfford();
}

Routine UIPopupForge::StartForging() {
    co_await Wait{SecondsOnTheNeedle};
    startObject->SetActive(false);
    transitionObject->SetActive(true);
    SoundManager::Instance->animation_research_main.Post(*this);
}

Routine UIPopupForge::PointAtForgeButton() {
    co_await Wait{TutorialController::PointerDelay};
    TutorialManager& tutorial = *TutorialManager::Instance;
    tutorial.tutorialController->MovePointer(tutorial.forgePopupButton->WorldPosition());
}

double UIPopupForge::DamageAtNeedle() const {
    const double current = Saved().weaponDamage;
    const double low = std::max(GetMinUpgradeValue(), current);
    // Raised to the low end if need be, so the range never runs backwards.
    const double high = std::max(low, GetMaxUpgradeValue());
    // The needle's place as a fraction of the bar. With ends at -249 and 253, a needle at 2 gives
    // 251 / 502 = 0.5; between damages 100 and 201 that makes 150.5, rounded up to 151.
    const double along = (indicatorRectTransform->AnchoredPosition().x - sliderMinX) / (sliderMaxX - sliderMinX);
    const double damage = std::ceil(low + (high - low) * along);
    // A success must beat the present gun by at least one, even with the needle at the far left or
    // the range shrunk to nothing.
    return damage > current ? damage : current + 1.0;
}

void UIPopupForge::Succeed(double damage) {
    Saved().forgingSuccessBooster = 1.0F;
    SwapWeapon(damage);
    ApplyFitnessPenalty();
    ShowSuccessPanel();
    Increment(Saved().forgingLevel);
    if (IsForgeLesson()) {
        TutorialManager::Instance->FinishStep(false);
        GameManager::Instance->uINotificationCenter->Hide();
    }
    _forged = true;
    Increment(Saved().persistentData.forges);
    // Sent last, so that listeners find the new gun and the raised counters in the save.
    EventBroker::ExecuteEvent(EventManagerEnum::FORGE_SUCCESS);
}

void UIPopupForge::Fail(double damage, double chance) {
    // Fail runs only when the chance was below the roll, and the roll lies within the booster, so
    // this does not take the booster below zero.
    Saved().forgingSuccessBooster -= static_cast<float>(chance);
    failureTitleText->SetText(Translate("forge.failure_header"));
    failureDescriptionText->SetText(Translate("forge.failure_description"));
    failureObject->SetActive(true);
    SoundManager::Instance->animation_research_fail.Post(*this);
    // Shows the gun that the needle's damage would have given.
    failWeaponImage->sprite = PlayerManager::Instance->GetWeapon(damage);
}

void UIPopupForge::SwapWeapon(double damage) {
    const double old = Saved().weaponDamage;
    // Worked out from the old damage, so it must precede the assignment below. A gun of 103 gives
    // 82.4, paid as 82 coins.
    const double tradeIn = RoundToEven(TradeInShare * old);
    successDamageUpgradeText->SetText("(<size=60%>+</size>" +
                                      NumberHelper::ReturnFormattedNumber(std::ceil(damage - old)) + ")");
    // Receives the new gun's damage, whatever the label's name suggests.
    successPrevDamageText->SetText(NumberHelper::ReturnFormattedNumber(damage));
    successOldWeaponSoldForText->SetText(NumberHelper::ReturnFormattedNumber(tradeIn));
    WalletManager::Instance->AddSoft(tradeIn);
    Saved().weaponDamage = damage;
    GameManager::Instance->uiPlayerInfo->UpdateData();
    successNewWeaponImage->sprite = PlayerManager::Instance->GetWeapon(damage);
}

void UIPopupForge::ShowSuccessPanel() {
    SoundManager::Instance->animation_research_success.Post(*this);
    successObject->SetActive(true);
    const bool earnsPrestige = Saved().prestigeEnabled;
    if (earnsPrestige) {
        // Prestige piles up as an amount to claim, and both it and the banner depend on the
        // feature being enabled.
        Saved().prestigeAmountToClaim += Settings().addPrestigeAfterNewGun;
        GameManager::Instance->uiPrestigeHud->UpdateData();
    }
    bannerPrestige->SetActive(earnsPrestige);
}

}  // namespace scrapline
