/*
 * Builds dialogs and other pop-ups, with the clips that bring them in and out. `DressDialog` lays
 * the shade, panel, title plate and close button, then passes two clips to `AnimateDialog`, which
 * ties popup, relay and animator together on the root and leaves it inactive. The end of the
 * opening clip calls `Shown`; the trigger for closing starts the other clip, whose end calls
 * `Hide`. `AnimatePopUp` uses the same two states without a popup.
 */
#include "scene/kit/Dialog.h"

#include <algorithm>

#include "core/popups/UIAnimationHelper.h"
#include "core/utility/AnimationHash.h"

namespace scrapline::kit {
namespace {

constexpr float OpeningTime = 0.2F;
constexpr float ClosingTime = 0.14F;
// Darker than the ink, so that a panel and its outline stand out from it.
constexpr Color ShadeColor = Color::Hex(0x050309);
constexpr float CloseButtonSide = 76.0F;

// Puts a dialog over the others however it comes to be activated.
class RaiseOnEnable : public Component {
    void OnEnable() override { Object().BringToFront(); }
};

Animator& AnimateOpenAndClose(SceneObject& object, Clip opening, Clip closing) {
    auto& animator = object.Add<Animator>();
    animator.AddState("Opening", std::move(opening));
    animator.AddState("Closing", std::move(closing)).Final();
    animator.OnTrigger(AnimationHash::Close, "Closing");
    return animator;
}

Label& AddTitlePlate(SceneObject& panel, const DialogLook& look) {
    // Leaves room for a close button on both sides, so that the plate can stay centred: a panel
    // 620 wide gives 620 - 152 - 16 = 452, and one of 760 the limit of 520.
    const float width = std::min(panel.size.x - 2.0F * CloseButtonSide - 16.0F, 520.0F);
    SceneObject& plate =
        AddImage(panel, "Header", "ui/header_" + std::string(NameOf(look.tone)), FromTop({0.0F, 2.0F}, {width, 84.0F}))
            .Object();
    const Place place = Inside(plate, {22.0F, 8.0F});
    const TextStyle style{.size = 38.0F};
    return look.title.empty() ? AddLabel(plate, "Title", place, style)
                              : AddCaption(plate, "Title", look.title, place, style);
}

}  // namespace

Button& AddCloseButton(SceneObject& panel, UIPopup& popup) {
    const Place place{.at = {-CloseButtonSide / 2.0F + 2.0F, 6.0F},
                      .size = {CloseButtonSide, CloseButtonSide + 4.0F},
                      .anchor = Anchor::TopRight};
    const auto close =
        AddButton(panel, "Close", place, {.tone = Tone::Red, .icon = "icons/close"}, Call(popup, &UIPopup::Close));
    close.object.SetDrawOrder(1);
    return close.control;
}

DialogParts DressDialog(UIPopup& popup, const DialogLook& look) {
    SceneObject& root = popup.Object();
    SceneObject& shade = AddFill(root, "Shade", ShadeColor.WithAlpha(look.shade), Inside(root)).Object();
    shade.hidden = look.shade <= 0.0F;
    SceneObject& panel = AddPanel(root, "Panel", {.at = look.at, .size = look.size});
    Label& title = AddTitlePlate(panel, look);

    Button* closeButton = look.closeButton ? &AddCloseButton(panel, popup) : nullptr;

    // How far down the panel has to go to be out of sight. Its top then ends 60 below the canvas's
    // edge, enough for the title plate, which rises 40 above the panel.
    const float below = CanvasSize.y / 2.0F - look.at.y + look.size.y / 2.0F + DialogHeaderRoom;
    // A late arrival of 0.5 makes the clip last 0.5 seconds, and so puts off `Shown`, while the
    // panel is in place after 0.2 all the same.
    const float opens = std::max(OpeningTime, look.lateArrival);
    Clip opening =
        look.slides ? Clip(opens).MoveY(panel, {{0.0F, below}, {OpeningTime, 0.0F, Ease::Out}}) : PopIn(panel, opens);
    Clip closing =
        look.slides ? Clip(ClosingTime).MoveY(panel, {{0.0F, 0.0F}, {ClosingTime, below, Ease::In}}) : PopOut(panel);
    opening.Alpha(shade, {{0.0F, 0.0F}, {OpeningTime, 1.0F, Ease::Out}}).Event(0.0F, look.onOpening);
    // `onClosed` has to be added before `AnimateDialog` adds `Hide` at the same end, so that it
    // runs first.
    closing.Alpha(shade, {{0.0F, 1.0F}, {ClosingTime, 0.0F}}).AtEnd(look.onClosed);
    return {root, panel, title, closeButton, AnimateDialog(popup, std::move(opening), std::move(closing))};
}

Animator& AnimateDialog(UIPopup& popup, Clip opening, Clip closing) {
    SceneObject& root = popup.Object();
    root.SetActive(false);
    root.Add<PointerTarget>();
    root.Add<RaiseOnEnable>();
    auto& relay = root.Add<UIAnimationHelper>();
    relay.popup = popup;
    opening.AtEnd(Call(popup, &UIPopup::Shown));
    closing.Lock(root).AtEnd(Call(relay, &UIAnimationHelper::Hide));
    Animator& animator = AnimateOpenAndClose(root, std::move(opening), std::move(closing));
    popup._animator = animator;
    return animator;
}

Clip PopIn(SceneObject& object, float lasting) {
    return Clip(std::max(OpeningTime, lasting))
        .Scale(object, {{0.0F, 0.75F}, {OpeningTime, 1.0F, Ease::Back}})
        .Alpha(object, {{0.0F, 0.0F}, {OpeningTime / 2.0F, 1.0F, Ease::Out}});
}

// The lock matters most to `AnimatePopUp`, which adds no other; a dialog has its root locked as
// well.
Clip PopOut(SceneObject& object) {
    return Clip(ClosingTime)
        .Scale(object, {{0.0F, 1.0F}, {ClosingTime, 0.8F, Ease::In}})
        .Alpha(object, {{0.0F, 1.0F}, {ClosingTime, 0.0F, Ease::In}})
        .Lock(object);
}

Animator& AnimatePopUp(SceneObject& object, Action onClosed) {
    return AnimateOpenAndClose(object, PopIn(object), PopOut(object).AtEnd(std::move(onClosed)));
}

}  // namespace scrapline::kit
