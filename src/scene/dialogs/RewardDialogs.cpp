/*
 * Builds three dialogs that give the player something: a general reward, the earnings from time
 * away with a doubled choice, and a gift of skipits. Each is made by a function that lays out the
 * panel, connects the buttons to its popup and returns that popup, and the entry point stores the
 * results in scene.popups. All three are marked as coming unasked and have no close button, so the
 * player leaves through a claim button or, for the earnings, the ad. AddPrize and AddSumButton
 * hold the parts that would otherwise be repeated.
 */
#include "scene/dialogs/RewardDialogs.h"

#include "core/popups/PopupManager.h"
#include "platform/animation/Particles.h"
#include "scene/GameScene.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"
#include "scene/kit/SkipitMark.h"
#include "ui/rewards/UIPopupReward.h"
#include "ui/rewards/UIPopupSkipit.h"
#include "ui/rewards/UIPopupWelcomeBack.h"

namespace scrapline {

using namespace kit;

namespace {

// A picture that bobs in front of a sunburst, with sparks flying off it.
Image& AddPrize(SceneObject& panel, std::string_view sprite, Color glow) {
    SceneObject& prize = AddGroup(panel, "Prize", FromTop({0.0F, 210.0F}));
    // The rays come first, then the sparks, then the picture, so each lies in front of the one
    // before.
    AddRays(prize, {.size = Vec2{360.0F}}, glow.WithAlpha(0.5F));
    AddGroup(prize, "Sparks", {.size = Vec2{80.0F}})
        .Add<Particles>(Particles::Style{.sprite = Sprite("fx/spark"),
                                         .count = 9,
                                         .life = {0.9F, 1.4F},
                                         .speed = {130.0F, 190.0F},
                                         .spin = 120.0F,
                                         .loops = true});
    Image& picture = AddImage(prize, "Picture", sprite, {.size = Vec2{210.0F}});
    // Pulse and Sway run on the same picture with different periods, 0.8 and 1.3, so the combined
    // motion does not visibly repeat at once.
    Pulse(picture.Object(), 0.97F, 1.06F, 0.8F);
    Sway(picture.Object(), 3.0F, 1.3F);
    return picture;
}

UIPopupReward& AddRewardDialog(SceneObject& parent) {
    const auto dialog = AddDialog<UIPopupReward>(
        parent, "RewardDialog",
        {.size = {580.0F, 680.0F}, .tone = Tone::Gold, .title = "rewardpopup.title", .closeButton = false});
    UIPopupReward& popup = dialog.popup;
    popup.comesUnasked = true;
    // The picture is kept by the popup because the reward differs each time; the list of sprites
    // below is what it can choose from.
    popup.icon = AddPrize(dialog.panel, "", CoinColor);
    // The list is indexed by the popup's constants, and its size comes from GemsIcon. That must
    // remain the highest index: a constant above it would lie outside the list.
    popup.icons.resize(UIPopupReward::GemsIcon + 1);
    popup.icons[UIPopupReward::CoinsIcon] = Sprite("packs/coins_2");
    popup.icons[UIPopupReward::CoinMultiplierIcon] = Sprite("icons/coins_2x");
    popup.icons[UIPopupReward::DamageMultiplierIcon] = Sprite("icons/damage_2x");
    popup.icons[UIPopupReward::GemsIcon] = Sprite("packs/gems_1");
    // Amount, description and claim label start without text, since they depend on the reward.
    popup.text =
        AddLabel(dialog.panel, "Amount", FromTop({0.0F, 404.0F}, {520.0F, 72.0F}), {.size = 58.0F, .color = Cream});
    popup.textDescription = AddLabel(dialog.panel, "Description", FromTop({0.0F, 484.0F}, {500.0F, 80.0F}),
                                     {.size = 28.0F, .color = Muted, .wrap = true});
    const auto claim =
        AddButton(dialog.panel, "Claim", FromBottom({0.0F, -86.0F}, {400.0F, 104.0F}),
                  {.icon = "icons/gift", .label = true, .textSize = 36.0F}, Call(popup, &UIPopupReward::Claim));
    popup.claimButton = claim.control;
    popup.claimButtonText = claim.label;
    return popup;
}

// A wide button with a caption above the sum that it pays, which goes in its `label`.
ControlParts<Button> AddSumButton(SceneObject& choices, std::string name, ButtonLook look, Action onClick) {
    // The look is taken by value, so the smaller caption size does not reach the caller. It must
    // ask for a caption, because the label that AddButton makes for it is used below.
    look.textSize = 26.0F;
    auto parts = AddButton(choices, std::move(name), {.size = {500.0F, 116.0F}}, look, std::move(onClick));
    SceneObject& caption = parts.label->Object();
    // The caption shrinks to 34 high and moves up to -24, so it covers -41 to -7. The sum is 46
    // high at 16 and covers -7 to 39, so the two lines meet without overlapping.
    caption.size.y = 34.0F;
    caption.position.y = -24.0F;
    // From here the returned label is the sum and no longer the caption, so callers can hand it
    // straight to a popup as the text to fill in. It takes its x and width from the caption to
    // line up with it.
    parts.label = &AddLabel(parts.face, "Sum", FromRight({caption.position.x, 16.0F}, {caption.size.x, 46.0F}),
                            {.size = 36.0F, .color = Cream});
    return parts;
}

UIPopupWelcomeBack& AddWelcomeBackDialog(SceneObject& parent) {
    const auto dialog =
        AddDialog<UIPopupWelcomeBack>(parent, "WelcomeBackDialog", {.size = {600.0F, 780.0F}, .closeButton = false});
    UIPopupWelcomeBack& popup = dialog.popup;
    popup.comesUnasked = true;
    // The dialog is given no title key, so the popup has to write the title itself.
    popup.titleText = dialog.title;
    Pulse(AddImage(dialog.panel, "Picture", "scenes/welcome", FromTop({0.0F, 196.0F}, {396.0F, 264.0F})).Object(), 1.0F,
          1.02F, 1.6F);
    popup.idleText = AddLabel(dialog.panel, "Time", FromTop({0.0F, 356.0F}, {540.0F, 44.0F}), {.color = Muted});
    SceneObject& well = AddImage(dialog.panel, "Well", "ui/well", FromTop({0.0F, 432.0F}, {500.0F, 88.0F})).Object();
    popup.textReward = AddLabel(well, "Reward", Inside(well, {20.0F, 10.0F}), {.size = 52.0F, .color = CoinColor});

    // Two buttons of 116 with 14 between them need 246 of the 250 available, so a third would not
    // fit.
    SceneObject& choices = AddLayout(dialog.panel, "Choices", FromBottom({0.0F, -156.0F}, {500.0F, 250.0F}),
                                     {.spacing = 14.0F, .justify = 0.5F});
    const auto doubled =
        AddSumButton(choices, "Double", {.tone = Tone::Orange, .icon = "icons/ad", .caption = "idle_reward.double"},
                     Call(popup, &UIPopupWelcomeBack::ShowAd));
    // The control is kept along with the sum, so the popup can act on the ad button itself; for
    // the plain claim just the sum is kept.
    popup.buttonAdReward = doubled.control;
    popup.textDoubleReward = doubled.label;
    // The mark is put on the button's ad icon, so the look above has to name an icon.
    popup.iconSkip = AddSkipitMark(*doubled.icon);
    popup.textBasicReward =
        AddSumButton(choices, "Claim", {.icon = "icons/gift", .caption = "rewardpopup.button.claim"},
                     Call(popup, &UIPopupWelcomeBack::Claim))
            .label;
    return popup;
}

UIPopupSkipit& AddSkipitDialog(SceneObject& parent) {
    const auto dialog = AddDialog<UIPopupSkipit>(
        parent, "SkipitDialog",
        {.size = {580.0F, 680.0F}, .tone = Tone::Pink, .title = "skippit_popup.title", .closeButton = false});
    dialog.popup.comesUnasked = true;
    // The returned picture is not kept, since this gift shows the same one each time.
    AddPrize(dialog.panel, "packs/skipits_2", SkipitColor);
    AddCaption(dialog.panel, "Description", "skippit_popup.description", FromTop({0.0F, 448.0F}, {500.0F, 150.0F}),
               {.size = 30.0F, .wrap = true});
    dialog.popup.buttonText = AddButton(dialog.panel, "Claim", FromBottom({0.0F, -86.0F}, {400.0F, 104.0F}),
                                        {.icon = "icons/gift", .label = true, .textSize = 36.0F},
                                        Call(dialog.popup, &UIPopupSkipit::ClaimSkippits))
                                  .label;
    return dialog.popup;
}

}  // namespace

void BuildRewardDialogs(GameScene& scene) {
    // Each function returns a reference to a component that lives in the scene under
    // scene.dialogs, so what is stored here stays usable as long as that dialog exists.
    scene.popups.rewardPopup = AddRewardDialog(scene.dialogs);
    scene.popups.welcomeBackPopup = AddWelcomeBackDialog(scene.dialogs);
    scene.popups.skipitPopup = AddSkipitDialog(scene.dialogs);
}

}  // namespace scrapline
