/*
 * Builds two dialogs: a red confirmation whose title, description and button texts are left for
 * its popup to fill, and a purple offer to restart with a better trading bonus. Both builders hand
 * the labels and controls that change at run time to the popup and then store the popup in
 * scene.popups. In both, the button that carries out the reset arrives late, so that a stray tap
 * does not set it off.
 */
#include "scene/dialogs/ResetDialogs.h"

#include "core/popups/PopupManager.h"
#include "scene/GameScene.h"
#include "scene/dialogs/BeforeAfter.h"
#include "scene/kit/ArriveLate.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"
#include "ui/settings/UIPopupConfirmationDialog.h"
#include "ui/settings/UIPopupSoftReset.h"

namespace scrapline {

using namespace kit;

namespace {

void BuildConfirmation(GameScene& scene) {
    using Popup = UIPopupConfirmationDialog;
    // No title key is given because the wording differs from one use to the next, and without a
    // close button the dialog offers just the two answers below.
    const auto dialog = AddDialog<Popup>(scene.dialogs, "ConfirmationDialog",
                                         {.size = {620.0F, 580.0F}, .tone = Tone::Red, .closeButton = false});
    Popup& popup = dialog.popup;
    SceneObject& panel = dialog.panel;
    // The title, description and both button labels are created without text here, so the popup
    // has to set all four before the dialog is shown.
    popup.titleText = dialog.title;

    AddRays(panel, FromTop({0.0F, 140.0F}, Vec2{190.0F}), Danger.WithAlpha(0.4F));
    Sway(AddImage(panel, "Picture", "icons/reset", FromTop({0.0F, 140.0F}, Vec2{112.0F})).Object());
    popup.descriptionText =
        AddLabel(panel, "Description", FromTop({0.0F, 330.0F}, {550.0F, 210.0F}), {.size = 28.0F, .wrap = true});

    constexpr Vec2 buttonSize{272.0F, 100.0F};
    // Declining is harmless, so this button is there from the start, unlike the one beside it.
    popup.noButtonText =
        AddButton(panel, "No", FromBottom({-144.0F, -78.0F}, buttonSize),
                  {.tone = Tone::Blue, .icon = "icons/back", .label = true}, Call(popup, &Popup::OnNoClick))
            .label;
    const auto yes =
        AddButton(panel, "Yes", FromBottom({144.0F, -78.0F}, buttonSize),
                  {.tone = Tone::Red, .icon = "icons/check", .label = true}, Call(popup, &Popup::OnYesClick));
    // It lies over the button that opens the dialog, where a double click would land.
    ArriveLate(yes.object);
    popup.yesButtonText = yes.label;
    scene.popups.confirmationDialogPopup = popup;
}

void BuildSoftResetOffer(GameScene& scene) {
    // The same time goes to the dialog and to the restart button below. Keep the two equal, so
    // that the dialog knows when its button is really there.
    constexpr float restartArrives = 1.2F;
    const auto dialog = AddDialog<UIPopupSoftReset>(
        scene.dialogs, "SoftResetDialog",
        {.size = {640.0F, 820.0F}, .tone = Tone::Purple, .title = "soft_reset.title", .lateArrival = restartArrives});
    UIPopupSoftReset& popup = dialog.popup;
    popup.comesUnasked = true;
    SceneObject& panel = dialog.panel;

    AddRays(panel, FromTop({0.0F, 190.0F}, Vec2{290.0F}), PrestigeColor.WithAlpha(0.35F));
    Pulse(AddImage(panel, "Picture", "scenes/soft_reset", FromTop({0.0F, 190.0F})).Object(), 1.0F, 1.03F, 1.2F);
    AddCaption(panel, "Pitch", "soft_reset.description", FromTop({0.0F, 366.0F}, {570.0F, 84.0F}),
               {.size = 28.0F, .color = Cream, .wrap = true});
    AddCaption(panel, "Terms", "prestige.confirmation_description", FromTop({0.0F, 488.0F}, {570.0F, 150.0F}),
               {.size = 24.0F, .wrap = true});

    // The icon and caption are fixed, while the labels for the present and the new bonus go to the
    // popup, since their values are not known while the scene is built.
    const BeforeAfter trading =
        AddBeforeAfter(panel, "Trading", 620.0F, "icons/stat_trading", "settings.trading_bonus");
    popup.softResetCurrentBonusText = trading.before;
    popup.softResetNewBonusText = trading.after;

    const auto restart = AddButton(panel, "Restart", FromBottom({0.0F, -82.0F}, {540.0F, 104.0F}),
                                   {.tone = Tone::Purple, .icon = "icons/restart", .label = true},
                                   Call(popup, &UIPopupSoftReset::OnRestart));
    // The offer breaks into the fight, and nothing confirms it.
    ArriveLate(restart.object, restartArrives);
    // The popup gets the control and the label separately, as the button has no caption of its
    // own.
    popup.restartButton = restart.control;
    popup.softResetButtonText = restart.label;
    scene.popups.softResetPopup = popup;
}

}  // namespace

void BuildResetDialogs(GameScene& scene) {
    BuildConfirmation(scene);
    BuildSoftResetOffer(scene);
}

}  // namespace scrapline
