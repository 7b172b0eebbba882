#pragma once

#include "core/events/EventSubscriptions.h"
#include "core/popups/UIPopup.h"
#include "data/Cost.h"

namespace scrapline {

class Button;
class Image;
class Label;
enum class AdType;

// The only way to a stronger gun. A needle sweeps over the damage range and the player stops it; after the forging the
// price is paid and a roll decides. A failure keeps the old gun and makes the next roll easier.
class UIPopupForge : public UIPopup {
public:
    void Close() override;
    void PlayOpenSound() override;
    void PlayCloseSound() override;

    [[nodiscard]] static double GetMinUpgradeValue();
    [[nodiscard]] static double GetMaxUpgradeValue();
    [[nodiscard]] static double GetLuckUpgradeValue();
    [[nodiscard]] static double GetBlacksmithUpgradeValue();
    [[nodiscard]] static Cost GetForgeCost();

    void OnForgeClick();
    void OnForgeAnimationFinished();
    void CloseSuccessPopup();
    void CloseFailurePopup();
    void HideSuccessPopup();
    void HideFailurePopup();
    // Buys a sure forge, with a skipit or else an ad.
    void ShowAd();
    void CheckTutorial();

    Required<SceneObject> startObject{this, "startObject"};
    Required<Label> minText{this, "minText"};
    Required<Label> maxText{this, "maxText"};
    Required<Label> currentDamageText{this, "currentDamageText"};
    Required<Label> successRateText{this, "successRateText"};
    Required<Label> priceText{this, "priceText"};
    Required<Button> upgradeButton{this, "upgradeButton"};
    Required<Button> closeButton{this, "closeButton"};
    Required<SceneObject> freeButton{this, "freeButton"};
    Required<SceneObject> freeIconSkip{this, "freeIconSkip"};
    Required<Label> freeButtonText{this, "freeButtonText"};
    Required<Image> nextWeaponImage{this, "nextWeaponImage"};
    Required<Label> nextWeaponText{this, "nextWeaponText"};

    Required<SceneObject> indicatorRectTransform{this, "indicatorRectTransform"};
    Required<Animator> sliderAnimator{this, "sliderAnimator"};
    Required<SceneObject> sliderActiveObject{this, "sliderActiveObject"};
    // The needle's anchored x at the two ends of the bar.
    double sliderMinX = -249.0;
    double sliderMaxX = 253.0;
    Required<SceneObject> transitionObject{this, "transitionObject"};

    Required<SceneObject> successObject{this, "successObject"};
    Handle<Animator> successPopupAnimator;
    Required<Image> successNewWeaponImage{this, "successNewWeaponImage"};
    Required<Label> successPrevDamageText{this, "successPrevDamageText"};
    Required<Label> successDamageUpgradeText{this, "successDamageUpgradeText"};
    Required<Label> successOldWeaponSoldForText{this, "successOldWeaponSoldForText"};
    Required<SceneObject> bannerPrestige{this, "bannerPrestige"};

    Required<SceneObject> failureObject{this, "failureObject"};
    Required<Animator> failurePopupAnimator{this, "failurePopupAnimator"};
    Required<Image> failWeaponImage{this, "failWeaponImage"};
    Required<Label> failureTitleText{this, "failureTitleText"};
    Required<Label> failureDescriptionText{this, "failureDescriptionText"};

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateData();
    void ShowNextWeapon();
    void CanAfford();
    void CheckForAd();
    void OnAdLoaded(AdType type);
    void OnAdWatched(AdType type);

    void SetForging(bool forging);
    Routine StartForging();
    Routine PointAtForgeButton();
    [[nodiscard]] double DamageAtNeedle() const;
    void Succeed(double damage);
    void Fail(double damage, double chance);
    void SwapWeapon(double damage);
    void ShowSuccessPanel();

    EventSubscriptions _events{this};
    RoutineHandle _pointing;
    bool _forging = false;  // from the press until the result shows
    bool _forged = false;
};

}  // namespace scrapline
