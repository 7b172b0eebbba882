/*
 * Builds a crate that is tapped open in three steps, on a dark shade that covers the scene. Each
 * tap sends one trigger to the crate's animator, which moves on to the next state, and also calls
 * the popup's claim handler. The states' clips are put together from shared pieces: Struck gives
 * the blow, the sparks and the lamps, while Loosened and BurstOpen add what the lid does. The
 * popup's closing clip lasts exactly as long as the burst, so the two must be timed together.
 */
#include "scene/dialogs/RewardBoxDialog.h"

#include <array>

#include "core/popups/PopupManager.h"
#include "core/utility/AnimationHash.h"
#include "platform/animation/Particles.h"
#include "platform/text/Format.h"
#include "progression/quests/UIPopupQuestReward.h"
#include "scene/GameScene.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"

namespace scrapline {
namespace {

using namespace kit;

// Length of the first two blows. The rocking in Struck ends at this time, so a clip that uses
// Struck must not be shorter.
constexpr float ShakeSeconds = 0.4F;
constexpr float BurstSeconds = 0.65F;
// Sets the number of lamps and the strength of the last blow. The animator's states are written
// out one by one, so a change here needs a matching change in AnimateCrate and in the lamps'
// spacing.
constexpr std::size_t Taps = 3;

// References into the scene for the clips to animate. It owns nothing and is needed just while the
// clips are being built.
struct Crate {
    SceneObject& body;
    SceneObject& lid;
    SceneObject& light;
    Particles& sparks;
    std::array<SceneObject*, Taps> lamps;
};

Particles& AddSparks(SceneObject& body) {
    SceneObject& source = AddGroup(body, "Sparks", {.at = {0.0F, -190.0F}, .size = {220.0F, 10.0F}});
    // Hidden until the first blow, whose clip makes the source visible and fires the burst at time
    // 0.
    source.hidden = true;
    return source.Add<Particles>(Particles::Style{.sprite = Sprite("icons/star"),
                                                  .count = 16,
                                                  .size = {20.0F, 44.0F},
                                                  .speed = {250.0F, 560.0F},
                                                  .direction = {-70.0F, 70.0F},
                                                  .gravity = 900.0F,
                                                  .spin = 300.0F});
}

// One star for each tap, which lights up when the tap has been made.
std::array<SceneObject*, Taps> AddLamps(SceneObject& parent) {
    std::array<SceneObject*, Taps> lamps{};
    for (std::size_t i = 0; i < Taps; ++i) {
        // Subtracting 1 centres three lamps, at x -84, 0 and 84. With another number of taps the
        // row would no longer be centred.
        const Place place{.at = {84.0F * (static_cast<float>(i) - 1.0F), 250.0F}, .size = {72.0F, 72.0F}};
        SceneObject& socket = AddImage(parent, Format("Lamp{0}", i + 1), "icons/star_empty", place).Object();
        // The lit star lies inside the empty one, so showing it covers the socket and nothing has
        // to be swapped.
        lamps.at(i) = &AddImage(socket, "Lit", "icons/star", Inside(socket)).Object();
        lamps.at(i)->hidden = true;
    }
    return lamps;
}

// The body's origin is the middle of the crate's bottom edge, so that it squashes and rocks on the ground.
Crate AddCrate(SceneObject& box) {
    AddImage(box, "Shadow", "ui/shadow", {.at = {0.0F, 166.0F}, .size = {500.0F, 84.0F}});
    SceneObject& body = AddGroup(box, "Crate", {.at = {0.0F, 170.0F}});
    body.scale = Vec2{1.35F};
    // The light and the sparks are added before the base and the lid, so they lie behind them and
    // show through the gap as the lid rises.
    Image& light = AddImage(body, "Light", "ui/glow", {.at = {0.0F, -195.0F}, .size = {440.0F, 170.0F}});
    light.color = CoinColor;
    light.stretch = true;
    light.Object().hidden = true;
    Particles& sparks = AddSparks(body);
    AddImage(body, "Base", "box/base", {.at = {0.0F, -95.0F}});
    SceneObject& lid = AddImage(body, "Lid", "box/lid", {.at = {0.0F, -223.0F}}).Object();
    return {body, lid, light.Object(), sparks, AddLamps(box)};
}

// The crate squashes and rocks, harder with every tap, and lets more light out.
Clip Struck(const Crate& crate, std::size_t taps, float seconds) {
    // The taps run from 1 to 3 and give swings of 4, 8 and 12 degrees. Zero is not allowed, since
    // the lamp is looked up at taps - 1.
    const float rock = 4.0F * static_cast<float>(taps);
    Clip clip(seconds);
    clip.Rotate(crate.body, {{0.0F, 0.0F}, {0.06F, -rock}, {0.15F, rock}, {0.25F, -rock / 2.0F}, {ShakeSeconds, 0.0F}})
        .ScaleY(crate.body, {{0.0F, 0.82F}, {0.12F, 1.08F}, {0.3F, 1.0F}})
        .ScaleX(crate.body, {{0.0F, 1.12F}, {0.12F, 0.96F}, {0.3F, 1.0F}})
        .Flash(crate.body, {{0.0F, 0.5F}, {0.15F, 0.0F}})
        .Visible(crate.light, 1.0F)
        .Visible(crate.sparks.Object(), 1.0F)
        .Event(0.0F, Call(crate.sparks, &Particles::Burst))
        .Scale(*crate.lamps.at(taps - 1), {{0.0F, 1.8F}, {0.25F, 1.0F, Ease::Back}});
    // Lights the lamps of the earlier taps too, so each state shows the right count by itself. For
    // the second tap, lamps 0 and 1 are lit and lamp 1 is the one that pops.
    for (std::size_t i = 0; i < taps; ++i) {
        clip.Visible(*crate.lamps.at(i), 1.0F);
    }
    return clip;
}

// The lid jumps 44 above its resting gap and bounces back onto it, swinging twice the tilt the
// other way first. With a gap of 16 and a tilt of -3 it rises to 60, settles at 16, and turns to 6
// and then to -3 degrees.
Clip Loosened(const Crate& crate, std::size_t taps, float gap, float tilt) {
    return Struck(crate, taps, ShakeSeconds)
        .MoveY(crate.lid, {{0.0F, 0.0F}, {0.12F, -gap - 44.0F, Ease::Out}, {ShakeSeconds, -gap, Ease::Bounce}})
        .Rotate(crate.lid, {{0.0F, 0.0F}, {0.12F, -2.0F * tilt}, {ShakeSeconds, tilt}});
}

// The lid starts a little raised, as the second blow left it ajar, and flies up and to the right
// for 0.4 s. That is the moment at which the closing clip starts to fade the panel.
Clip BurstOpen(const Crate& crate) {
    return Struck(crate, Taps, BurstSeconds)
        .MoveY(crate.lid, {{0.0F, -30.0F}, {0.4F, -620.0F, Ease::Linear}})
        .MoveX(crate.lid, {{0.0F, 0.0F}, {0.4F, 140.0F, Ease::Linear}})
        .Rotate(crate.lid, {{0.0F, 0.0F}, {0.4F, 70.0F, Ease::Linear}})
        .Scale(crate.light, {{0.0F, 1.0F}, {0.4F, 3.5F, Ease::Out}});
}

Animator& AnimateCrate(SceneObject& box, const Crate& crate) {
    constexpr float restless = 1.4F;
    auto& animator = box.Add<Animator>();
    // The shut crate rests for 0.9 s, gives a short shiver, and is still again before the loop
    // restarts, as a hint that it can be tapped.
    animator
        .AddState("Shut", Clip(restless).Loop().Rotate(
                              crate.body, {{0.9F, 0.0F}, {1.0F, -2.5F}, {1.1F, 2.5F}, {1.2F, -1.5F}, {1.3F, 0.0F}}))
        .OnTrigger(AnimationHash::Tap, "Loose");
    animator.AddState("Loose", Loosened(crate, 1, 16.0F, -3.0F)).OnTrigger(AnimationHash::Tap, "Ajar");
    animator.AddState("Ajar", Loosened(crate, 2, 38.0F, 7.0F)).OnTrigger(AnimationHash::Tap, "Open");
    // The last state has no trigger, so further taps lead nowhere.
    animator.AddState("Open", BurstOpen(crate));
    return animator;
}

void AddBox(UIPopupQuestReward& popup, SceneObject& panel) {
    SceneObject& box = AddGroup(panel, "Box", {.size = {640.0F, 760.0F}});
    Animator& animator = AnimateCrate(box, AddCrate(box));
    popup.claimButton = box;
    // The whole area of the box takes the tap, not just the crate. The captured popup and animator
    // sit in the same dialog as the button that holds them.
    box.Add<Button>().onClick = [&popup, &animator] {
        animator.SetTrigger(AnimationHash::Tap);
        popup.OnClaimClick();
    };
}

}  // namespace

void BuildRewardBoxDialog(GameScene& scene) {
    SceneObject& root = AddLayer(scene.dialogs, "RewardBoxDialog");
    auto& popup = root.Add<UIPopupQuestReward>();
    // The shade is a sibling of the panel rather than its parent, so it can fade in while the
    // panel pops without being scaled along with it.
    SceneObject& shade = AddFill(root, "Shade", Ink.WithAlpha(0.88F), Inside(root)).Object();
    SceneObject& panel = AddLayer(root, "Panel");
    AddRays(panel, {.size = {720.0F, 720.0F}}, CoinColor.WithAlpha(0.45F));
    SceneObject& plate =
        AddImage(panel, "Header", "ui/header_gold", {.at = {0.0F, -380.0F}, .size = {480.0F, 84.0F}}).Object();
    popup.text = AddCaption(plate, "Title", "tasks.box.title", Inside(plate, {22.0F, 8.0F}), {.size = 38.0F});
    AddBox(popup, panel);
    const Place hint{.at = {0.0F, 340.0F}, .size = {600.0F, 60.0F}};
    popup.textDescription = AddCaption(panel, "Hint", "tasks.box.hint", hint, {.size = 36.0F, .color = Cream});
    Pulse(popup.textDescription->Object(), 1.0F, 1.06F);

    // The reward's dialog opens at the third tap. The crate comes back in front of it, bursts, and fades to reveal it.
    const Curve fade{{BurstSeconds - 0.25F, 1.0F}, {BurstSeconds, 0.0F}};
    // The closing clip takes both panel and shade from full at 0.4 s to nothing at 0.65 s. Until
    // then the crate hides the reward behind it.
    AnimateDialog(
        popup, PopIn(panel).Alpha(shade, {{0.0F, 0.0F}, {0.2F, 1.0F}}),
        Clip(BurstSeconds).Event(0.0F, Call(root, &SceneObject::BringToFront)).Alpha(panel, fade).Alpha(shade, fade));
    scene.popups.questRewardPopup = popup;
}

}  // namespace scrapline
