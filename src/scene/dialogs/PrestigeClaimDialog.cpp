/*
 * Builds the popup that shows owned and pending prestige points, with a claim button that carries
 * a price tag. The helpers each create a part of the panel, and the labels and buttons end up in
 * UIPopupPrestigeClaim; no amounts are set here. Pressing Claim calls the popup, while the teaser
 * button closes it and then passes the click on.
 */
#include "scene/dialogs/PrestigeClaimDialog.h"

#include "core/popups/PopupManager.h"
#include "progression/prestige/UIPopupPrestigeClaim.h"
#include "scene/GameScene.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"
#include "services/store/UITeaserInApp.h"

namespace scrapline {

using namespace kit;

namespace {

// Returns the amount label and not the card, as that is the part the popup keeps. With x at -144
// and 144 and a width of 272, the two cards leave a gap of 16 between them.
Label& AddFigure(SceneObject& panel, std::string name, std::string caption, float x, Color color) {
    SceneObject& card = AddImage(panel, std::move(name), "ui/card", FromTop({x, 452.0F}, {272.0F, 120.0F})).Object();
    Label& amount =
        AddLabel(card, "Amount", FromBottom({0.0F, -46.0F}, {240.0F, 56.0F}), {.size = 44.0F, .color = color});
    AddCaption(card, "Caption", std::move(caption), FromTop({0.0F, 28.0F}, {240.0F, 32.0F}),
               {.size = 24.0F, .color = Muted});
    return amount;
}

void AddClaimButton(SceneObject& panel, UIPopupPrestigeClaim& claim) {
    const auto button = AddButton(panel, "Claim", FromTop({0.0F, 596.0F}, {560.0F, 108.0F}), {},
                                  Call(claim, &UIPopupPrestigeClaim::OnButtonClick));
    claim.button = button.control;
    // On a face as wide as the button, the text ends at 390 and the tag starts at 560 - 18 - 136 =
    // 406, which leaves 16 between them.
    claim.prestigeAmountText = AddLabel(button.face, "Text", FromLeft({20.0F, 0.0F}, {370.0F, 70.0F}), {.size = 38.0F});
    SceneObject& tag = AddImage(button.face, "Tag", "ui/pill", FromRight({-18.0F, 0.0F}, {136.0F, 62.0F})).Object();
    claim.priceText = AddLabel(tag, "Price", Inside(tag, {12.0F, 6.0F}), {.size = 34.0F});
}

// The dialog looks at the player's gems only as it opens, so it makes way for the shop.
SceneObject& AddTeaser(SceneObject& panel, UIPopupPrestigeClaim& claim) {
    // A positive offset from the bottom puts the button under the panel, from 20 to 108 below its
    // edge.
    const auto button = AddButton(panel, "Teaser", FromBottom({0.0F, 64.0F}, {400.0F, 88.0F}),
                                  {.tone = Tone::Blue, .icon = "icons/gem", .caption = "prestige_popup.get_gems"});
    // The capture adds the UITeaserInApp once, as the button is built, and not on each click. Both
    // captured references must stay valid for as long as the button can be clicked.
    button.control.onClick = [&claim, &teaser = button.object.Add<UITeaserInApp>()] {
        claim.Close();
        teaser.OnClick();
    };
    return button.object;
}

}  // namespace

void BuildPrestigeClaimDialog(GameScene& scene) {
    const auto dialog = AddDialog<UIPopupPrestigeClaim>(
        scene.dialogs, "PrestigeClaimDialog",
        {.size = {630.0F, 684.0F}, .at = {0.0F, -20.0F}, .tone = Tone::Purple, .title = "prestige_popup.title"});
    UIPopupPrestigeClaim& claim = dialog.popup;
    SceneObject& panel = dialog.panel;
    scene.popups.prestigeClaimPopup = claim;

    AddRays(panel, FromTop({0.0F, 156.0F}, Vec2{230.0F}), PrestigeColor.WithAlpha(0.45F));
    Sway(AddImage(panel, "Emblem", "icons/prestige", FromTop({0.0F, 152.0F}, Vec2{140.0F})).Object(), 5.0F, 1.2F);
    claim.instructionText =
        AddLabel(panel, "Instruction", FromTop({0.0F, 316.0F}, {560.0F, 128.0F}), {.size = 27.0F, .wrap = true});
    claim.prestigeCurrentText = AddFigure(panel, "Owned", "prestige_popup.owned", -144.0F, White);
    claim.prestigeToClaimText = AddFigure(panel, "Pending", "prestige_popup.pending", 144.0F, Good);
    AddClaimButton(panel, claim);
    claim.teaserObject = AddTeaser(panel, claim);
}

}  // namespace scrapline
