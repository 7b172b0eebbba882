/*
 * Builds the forge dialog as layers of one panel and hands their changing parts to `UIPopupForge`.
 * The main layer holds the next weapon, the slider with its needle, two figures and the buttons.
 * Beside it lie the forging scene and the success and failure layers, the last two inactive at
 * first, and the popup gets a handle to each so that it can swap them. Clips reach the popup
 * through small relay components. The main layer has to be built first, since the sweep moves its
 * needle and the tutorial points at its forge button.
 */
#include "scene/dialogs/ForgeDialog.h"

#include "core/popups/PopupManager.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/animation/Particles.h"
#include "progression/forge/NewGunAnimationHelper.h"
#include "progression/forge/NewGunSliderAnimationHelper.h"
#include "progression/forge/UIPopupForge.h"
#include "scene/GameScene.h"
#include "scene/dialogs/ForgeWorkshop.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"
#include "scene/kit/SkipitMark.h"

namespace scrapline {
namespace {

using namespace kit;

constexpr Vec2 PanelSize{668.0F, 990.0F};
// The needle travels this far to either side of the bar's centre, 500 in all.
constexpr float NeedleReach = 250.0F;
constexpr float SecondsPerSweep = 1.0F;
constexpr float ButtonHeight = 124.0F;
// Comes to -88, the centre of a button row that leaves 26 free below it. The result panels use the
// same line for buttons of 112, which leaves 32.
constexpr float ButtonRowY = -ButtonHeight / 2.0F - 26.0F;

void AddNextWeapon(UIPopupForge& forge, SceneObject& room) {
    // The rays and the gun share this point, so the gun hangs in the middle of the light.
    constexpr Vec2 overAnvil{325.0F, 140.0F};
    AddRays(room, FromCorner(overAnvil, {270.0F, 270.0F}), Cream.WithAlpha(0.45F));
    Image& gun = AddImage(room, "NextGun", "", FromCorner(overAnvil, {285.0F, 161.0F}));
    Sway(gun.Object(), 3.0F, 1.3F);
    forge.nextWeaponImage = gun;
    SceneObject& plate = AddImage(room, "Next", "ui/pill", FromBottom({0.0F, -16.0F}, {560.0F, 58.0F})).Object();
    forge.nextWeaponText = AddLabel(plate, "Text", Inside(plate, {22.0F, 8.0F}), {.size = 26.0F, .color = Cream});
}

// The sweep's animator stays outside the main panel, since the needle is read after that has been hidden.
void AddSweep(UIPopupForge& forge, SceneObject& panel) {
    SceneObject& sweep = AddGroup(panel, "Sweep");
    auto& relay = sweep.Add<NewGunSliderAnimationHelper>();
    relay.popupForge = forge;
    // These limits must match the ends of the curve below, since the popup gets the needle's range
    // from here.
    forge.sliderMinX = -NeedleReach;
    forge.sliderMaxX = NeedleReach;
    forge.sliderAnimator = sweep.Add<Animator>();
    // Linear both ways, so equal times cover equal distances and no part of the bar is easier to
    // hit. The needle passes 0 at 0.5 seconds, turns at 250 after 1 second, and is back at 125
    // after 1.25.
    const Curve thereAndBack{{0.0F, -NeedleReach},
                             {SecondsPerSweep, NeedleReach, Ease::Linear},
                             {2.0F * SecondsPerSweep, -NeedleReach, Ease::Linear}};
    // The needle must exist by now, so `AddSlider` has to run before this. The two events fall on
    // the turning points: the left end at 0, the right end at 1 second.
    forge.sliderAnimator->AddState(
        "Sweeping", Clip(2.0F * SecondsPerSweep)
                        .Loop()
                        .MoveX(*forge.indicatorRectTransform, thereAndBack)
                        .Event(0.0F, Call(relay, &NewGunSliderAnimationHelper::SetSliderMinX))
                        .Event(SecondsPerSweep, Call(relay, &NewGunSliderAnimationHelper::SetSliderMaxX)));
}

void AddSlider(UIPopupForge& forge, SceneObject& main) {
    AddCaption(main, "Instruction", "forge.instruction", FromTop({0.0F, 534.0F}, {610.0F, 34.0F}),
               {.size = 24.0F, .color = Muted});
    SceneObject& bar = AddImage(main, "Slider", "forge/slider", FromTop({0.0F, 614.0F})).Object();
    forge.minText = AddLabel(bar, "Min", FromLeft({0.0F, 52.0F}, {260.0F, 44.0F}),
                             {.size = 36.0F, .color = Color::Hex(0x9CC8FF), .align = Align::Left});
    forge.maxText = AddLabel(bar, "Max", FromRight({0.0F, 52.0F}, {260.0F, 44.0F}),
                             {.size = 36.0F, .color = CoinColor, .align = Align::Right});

    // The sweep moves this group, so the glow and the picture travel together. The glow is added
    // first and therefore lies behind the picture.
    SceneObject& needle = AddGroup(bar, "Needle");
    Image& glow = AddImage(needle, "Stopped", "ui/glow", {.size = {150.0F, 150.0F}});
    glow.color = Cream;
    Pulse(glow.Object(), 0.8F, 1.25F, 0.16F);
    // Off until the popup turns it on through `sliderActiveObject`.
    glow.SetActive(false);
    AddImage(needle, "Picture", "forge/needle", {.at = {0.0F, -16.0F}});
    forge.indicatorRectTransform = needle;
    forge.sliderActiveObject = glow.Object();
}

// A well with an icon, a caption and under it the figure, whose label is returned.
Label& AddFigure(SceneObject& parent, std::string name, const Place& place, std::string_view icon,
                 std::string caption) {
    SceneObject& well = AddImage(parent, std::move(name), "ui/well", place).Object();
    AddImage(well, "Icon", icon, FromLeft({16.0F, 0.0F}, {72.0F, 72.0F}));
    // Keeps 100 free on the left for the icon and 12 on the right, so `place` must carry a size. A
    // well of 304 gives a text width of 192, one of 580 gives 468.
    const float width = place.size.x - 112.0F;
    AddCaption(well, "Caption", std::move(caption), FromLeft({100.0F, -24.0F}, {width, 30.0F}),
               {.size = 23.0F, .color = Muted, .align = Align::Left});
    return AddLabel(well, "Value", FromLeft({100.0F, 17.0F}, {width, 48.0F}), {.size = 40.0F, .align = Align::Left});
}

void AddForgeButtons(UIPopupForge& forge, SceneObject& main) {
    // The two buttons and the gap, 250 + 12 + 358, fill the 620 exactly, so a wider button needs a
    // narrower neighbour.
    SceneObject& row = AddLayout(main, "Buttons", FromBottom({0.0F, ButtonRowY}, {620.0F, ButtonHeight}),
                                 {.flow = Layout::Flow::Row, .spacing = 12.0F, .justify = 0.5F});
    const auto sure = AddButton(row, "Sure", {.size = {250.0F, ButtonHeight}},
                                {.tone = Tone::Pink, .icon = "icons/ad", .label = true, .textSize = 26.0F},
                                Call(forge, &UIPopupForge::ShowAd));
    forge.freeButton = sure.object;
    forge.freeButtonText = sure.label;
    forge.freeIconSkip = AddSkipitMark(*sure.icon);

    const auto start = AddButton(row, "Forge", {.size = {358.0F, ButtonHeight}}, {.tone = Tone::Orange},
                                 Call(forge, &UIPopupForge::OnForgeClick));
    // The icon, the caption and the price are put on the button's face by hand, because the button
    // needs two lines of text and just the price is handed to the popup.
    AddImage(start.face, "Icon", "icons/forge", FromLeft({20.0F, 0.0F}, {80.0F, 80.0F}));
    AddCaption(start.face, "Caption", "forge.start", FromRight({-16.0F, -22.0F}, {232.0F, 46.0F}), {.size = 38.0F});
    forge.priceText = AddLabel(start.face, "Price", FromRight({-16.0F, 24.0F}, {232.0F, 40.0F}), {.size = 32.0F});
    // `BuildForgeDialog` dereferences this at its end to give the tutorial its target.
    forge.upgradeButton = start.control;
}

// Only this panel can be closed: a forge under way must be paid for, and a result has a button of its own.
void AddMainPanel(UIPopupForge& forge, SceneObject& panel) {
    SceneObject& main = AddLayer(panel, "Main");
    forge.startObject = main;
    AddNextWeapon(forge, AddWorkshop(main, {0.0F, DialogHeaderRoom + 210.0F}));
    AddSlider(forge, main);
    constexpr Vec2 wellSize{304.0F, 108.0F};
    forge.currentDamageText =
        AddFigure(main, "Current", FromTop({-158.0F, 764.0F}, wellSize), "icons/gun", "forge.current_damage");
    forge.successRateText =
        AddFigure(main, "Chance", FromTop({158.0F, 764.0F}, wellSize), "icons/stat_luck", "forge.chance");
    AddForgeButtons(forge, main);
    // Hangs on the main layer rather than on the panel, so it disappears together with that layer.
    // This is why the dialog itself is made without one.
    forge.closeButton = AddCloseButton(main, forge);
}

struct ResultPanel {
    SceneObject& object;
    Animator& animator;
};

// Success and failure differ here just in their name and in `hide`, the relay's method that is
// handed to the pop-up animation. The relay has to be added before that animation, which calls
// back into it.
ResultPanel AddResultPanel(UIPopupForge& forge, SceneObject& panel, std::string name,
                           void (NewGunAnimationHelper::*hide)()) {
    SceneObject& result = AddLayer(panel, std::move(name));
    result.SetActive(false);
    auto& relay = result.Add<NewGunAnimationHelper>();
    relay.popupForge = forge;
    return {result, AnimatePopUp(result, Call(relay, hide))};
}

Image& AddPrize(SceneObject& success) {
    SceneObject& stand = AddGroup(success, "Prize", FromTop({0.0F, 360.0F}));
    AddRays(stand, {.size = {540.0F, 540.0F}}, CoinColor.WithAlpha(0.6F));
    // Unlike the smoke of the wreck, the stars are not set to loop, so they are a single burst.
    AddGroup(stand, "Stars")
        .Add<Particles>(Particles::Style{.sprite = Sprite("icons/star"),
                                         .count = 18,
                                         .life = {0.7F, 1.2F},
                                         .size = {30.0F, 60.0F},
                                         .speed = {260.0F, 480.0F},
                                         .gravity = 300.0F,
                                         .spin = 240.0F});
    Image& gun = AddImage(stand, "Gun", "", {.size = {446.0F, 252.0F}});
    Sway(gun.Object(), 3.0F, 1.1F);
    // The gun springs from 0.3 to full size in 0.35 seconds, while a white flash that peaks at 0.1
    // fades until 0.5 and so outlasts the growth a little.
    stand.Add<Animator>().AddState("Revealing", Clip(0.5F)
                                                    .Scale(gun.Object(), {{0.0F, 0.3F}, {0.35F, 1.0F, Ease::Back}})
                                                    .Flash(gun.Object(), {{0.1F, 1.0F}, {0.5F, 0.0F}}));
    return gun;
}

SceneObject& AddPrestigeBanner(SceneObject& success) {
    SceneObject& banner = AddImage(success, "Prestige", "ui/pill", FromTop({0.0F, 566.0F}, {400.0F, 60.0F})).Object();
    AddImage(banner, "Icon", "icons/prestige", FromLeft({8.0F, 0.0F}, {56.0F, 56.0F}));
    AddCaption(banner, "Text", "forge.prestige_earned", FromRight({-22.0F, 0.0F}, {310.0F, 44.0F}),
               {.size = 28.0F, .color = PrestigeColor});
    return banner;
}

void AddSuccessPanel(UIPopupForge& forge, SceneObject& panel) {
    const auto [success, animator] = AddResultPanel(forge, panel, "Success", &NewGunAnimationHelper::HideSuccessPopup);
    forge.successObject = success;
    forge.successPopupAnimator = animator;
    forge.successNewWeaponImage = AddPrize(success);
    AddCaption(success, "Title", "forge.success_header", FromTop({0.0F, 124.0F}, {600.0F, 80.0F}),
               {.size = 64.0F, .color = CoinColor});
    // The popup keeps the banner as a whole, so its icon and text come and go together.
    forge.bannerPrestige = AddPrestigeBanner(success);

    constexpr Vec2 wellSize{580.0F, 104.0F};
    Label& damage = AddFigure(success, "Damage", FromTop({0.0F, 658.0F}, wellSize), "icons/damage", "forge.damage");
    // The label comes 468 wide, which would run under the gain. Cut to 250, it leaves the right
    // side of the well free for a label of 200 that ends 22 from the edge.
    damage.Object().size.x = 250.0F;
    forge.successPrevDamageText = damage;
    // `AddFigure` returns just the value's label, so the well is reached as that label's parent.
    forge.successDamageUpgradeText =
        AddLabel(*damage.Object().Parent(), "Gain", FromRight({-22.0F, 17.0F}, {200.0F, 48.0F}),
                 {.size = 36.0F, .color = Good, .align = Align::Right});
    forge.successOldWeaponSoldForText =
        AddFigure(success, "Sold", FromTop({0.0F, 770.0F}, wellSize), "icons/coin", "forge.sold_for");
    AddButton(success, "Equip", FromBottom({0.0F, ButtonRowY}, {380.0F, 112.0F}),
              {.icon = "icons/gun", .caption = "forge.equip", .textSize = 38.0F},
              Call(forge, &UIPopupForge::CloseSuccessPopup));
}

// The gun that was missed sags and sinks behind a smoking heap.
Image& AddWreck(SceneObject& failure) {
    SceneObject& wreck = AddGroup(failure, "Wreck", FromTop({0.0F, 480.0F}));
    AddGroup(wreck, "Smoke", {.at = {0.0F, -40.0F}, .size = {200.0F, 20.0F}})
        .Add<Particles>(Particles::Style{.sprite = Sprite("fx/puff"),
                                         .color = Muted.WithAlpha(0.4F),
                                         .count = 9,
                                         .life = {1.6F, 2.4F},
                                         .size = {50.0F, 90.0F},
                                         .speed = {70.0F, 110.0F},
                                         .direction = {-15.0F, 15.0F},
                                         .endScale = 1.7F,
                                         .loops = true});
    // Added before the heap, which is therefore drawn over it.
    Image& gun = AddImage(wreck, "Gun", "", {.at = {0.0F, -170.0F}, .size = {372.0F, 210.0F}});
    AddImage(wreck, "Heap", "forge/scrap", {.at = {0.0F, 20.0F}, .size = {384.0F, 272.0F}});
    // The gun hangs still for 0.3 seconds, then drops 100 with a bounce. Its centre goes from -170
    // to -70, which is below the heap's top edge at -116, so the lower part ends up covered.
    wreck.Add<Animator>().AddState("Collapsing",
                                   Clip(1.0F)
                                       .MoveY(gun.Object(), {{0.3F, 0.0F}, {1.0F, 100.0F, Ease::Bounce}})
                                       .Rotate(gun.Object(), {{0.3F, 0.0F}, {0.7F, -28.0F, Ease::In}})
                                       .Tint(gun.Object(), Color::Hex(0x8A8098), {{0.2F, 0.0F}, {0.8F, 1.0F}}));
    return gun;
}

void AddFailurePanel(UIPopupForge& forge, SceneObject& panel) {
    const auto [failure, animator] = AddResultPanel(forge, panel, "Failure", &NewGunAnimationHelper::HideFailurePopup);
    forge.failureObject = failure;
    forge.failurePopupAnimator = animator;
    forge.failWeaponImage = AddWreck(failure);
    // Title and description are plain labels that the popup fills, while the success panel has a
    // fixed title.
    forge.failureTitleText =
        AddLabel(failure, "Title", FromTop({0.0F, 124.0F}, {600.0F, 80.0F}), {.size = 64.0F, .color = Danger});
    forge.failureDescriptionText =
        AddLabel(failure, "Description", FromTop({0.0F, 740.0F}, {570.0F, 160.0F}), {.size = 32.0F, .wrap = true});
    AddButton(failure, "TryAgain", FromBottom({0.0F, ButtonRowY}, {380.0F, 112.0F}),
              {.tone = Tone::Orange, .icon = "icons/restart", .caption = "forge.try_again", .textSize = 38.0F},
              Call(forge, &UIPopupForge::CloseFailurePopup));
}

}  // namespace

// The order of the calls matters: `AddMainPanel` sets the needle that `AddSweep` moves and the
// button that the last line dereferences. The sweep hangs on the panel itself, as a sibling of the
// main layer.
void BuildForgeDialog(GameScene& scene) {
    const auto dialog = AddDialog<UIPopupForge>(
        scene.dialogs, "ForgeDialog",
        {.size = PanelSize, .at = {0.0F, 20.0F}, .tone = Tone::Orange, .title = "forge.title", .closeButton = false});
    UIPopupForge& forge = dialog.popup;
    AddMainPanel(forge, dialog.panel);
    AddSweep(forge, dialog.panel);
    forge.transitionObject = AddForging(dialog.panel);
    AddSuccessPanel(forge, dialog.panel);
    AddFailurePanel(forge, dialog.panel);
    scene.popups.forgePopup = forge;
    scene.tutorial.forgePopupButton = forge.upgradeButton->Object();
}

}  // namespace scrapline
