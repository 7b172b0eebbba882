/*
 * Builds the dialog that offers the drone: its figure on a stand before rays, a description, and a
 * button that starts an ad. The popup gets the button, its label and both of its icons, so that it
 * can change them later.
 */
#include "scene/dialogs/DroneDialog.h"

#include "core/popups/PopupManager.h"
#include "scene/GameScene.h"
#include "scene/characters/DroneFigure.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"
#include "scene/kit/SkipitMark.h"
#include "ui/rewards/UIPopupPurchaseCompanion.h"

namespace scrapline {

using namespace kit;

void BuildDroneDialog(GameScene& scene) {
    const auto dialog = AddDialog<UIPopupPurchaseCompanion>(scene.dialogs, "DroneDialog",
                                                            {.size = {600.0F, 680.0F}, .title = "drone.title"});
    UIPopupPurchaseCompanion& popup = dialog.popup;
    AddRays(dialog.panel, FromTop({0.0F, 216.0F}, Vec2{360.0F}), GemColor.WithAlpha(0.5F));
    SceneObject& stand = AddGroup(dialog.panel, "Figure", FromTop({0.0F, 216.0F}));
    // Enlarges the figure through its parent, so that the figure's own builder can keep its usual
    // measures.
    stand.scale = Vec2{1.9F};
    BuildDroneFigure(stand, {});
    AddCaption(dialog.panel, "Description", "drone.description", FromTop({0.0F, 452.0F}, {520.0F, 140.0F}),
               {.size = 30.0F, .wrap = true});

    const auto buy = AddButton(dialog.panel, "Buy", FromBottom({0.0F, -86.0F}, {470.0F, 104.0F}),
                               {.icon = "icons/ad", .label = true, .textSize = 34.0F},
                               Call(popup, &UIPopupPurchaseCompanion::ShowAd));
    popup.buyButton = buy.control;
    popup.buttonText = buy.label;
    // The button must be made with an icon, since both this line and the next dereference it.
    popup.adIcon = buy.icon->Object();
    popup.freeIconSkip = AddSkipitMark(*buy.icon);
    scene.popups.purchaseCompanionPopup = popup;
}

}  // namespace scrapline
