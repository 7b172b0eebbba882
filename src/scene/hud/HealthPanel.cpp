/*
 * Builds two separate parts of the main HUD: the readout of health and weapon damage, and the
 * medic's offer. Each has a component on its own object that receives references to its labels,
 * bar or animator and is then registered with the game manager. The offer starts inactive; its
 * button calls ClaimMedic, and the Active trigger plays the healing animation, whose end reports
 * back to the same component.
 */
#include "scene/hud/HealthPanel.h"

#include "core/utility/AnimationHash.h"
#include "gameplay/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Particles.h"
#include "scene/GameScene.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"
#include "scene/kit/Theme.h"
#include "scene/world/Player.h"
#include "ui/health/UIMedicHp.h"
#include "ui/health/UIPlayerInfo.h"

namespace scrapline {
namespace {

void AddPlayerInfo(GameScene& scene) {
    SceneObject& panel =
        kit::AddGroup(scene.mainHud, "HealthPanel", kit::FromCorner({165.0F, 1048.0F}, {270.0F, 96.0F}));
    auto& info = panel.Add<UIPlayerInfo>();

    SceneObject& health = kit::AddGroup(panel, "Health", kit::FromTop({0.0F, 23.0F}, {270.0F, 46.0F}));
    // The bar takes the right 240 of the 270, so it begins at 30. The heart runs from -4 to 50 and
    // therefore overlaps the bar's first 20.
    Image& fill = kit::AddBar(health, "Bar", kit::FromRight({0.0F, 0.0F}, {240.0F, 44.0F}), kit::Tone::Green);
    SceneObject& track = *fill.Object().Parent();
    kit::AddImage(health, "Heart", "icons/heart", kit::FromLeft({-4.0F, 0.0F}, Vec2{54.0F}));
    info.healthObject = health;
    info.progressBar = fill;
    info.playerHpText = kit::AddLabel(track, "Amount", kit::Inside(track, {24.0F, 4.0F}), {.size = 26.0F});

    SceneObject& damage = kit::AddGroup(panel, "Damage", kit::FromBottom({0.0F, -22.0F}, {270.0F, 44.0F}));
    kit::AddImage(damage, "Icon", "icons/damage", kit::FromLeft({1.0F, 0.0F}, Vec2{44.0F}));
    info.weaponDamageText = kit::AddLabel(damage, "Amount", kit::FromRight({0.0F, 0.0F}, {216.0F, 40.0F}),
                                          {.size = 28.0F, .color = kit::Cream, .align = Align::Left});
    scene.game.uiPlayerInfo = info;
}

// The kit swells and fades, and little crosses rise from where it was.
Clip Healing(SceneObject& medic, SceneObject& offer, Action onFinished) {
    // This is also the longest life of a cross. The burst comes at time zero, so the clip, and
    // with it onFinished, ends when the last cross is due to vanish, well after the offer has
    // faded at 0.25 seconds.
    constexpr float length = 0.7F;
    constexpr float fadeTime = 0.25F;
    // The crosses hang from the medic beside the offer, not under it, so the offer's swelling,
    // fading and hiding do not carry over to them.
    SceneObject& crosses = kit::AddGroup(medic, "Crosses", {.size = {80.0F, 60.0F}});
    // Hidden by default; the healing clip makes them visible through its own track.
    crosses.hidden = true;
    auto& burst = crosses.Add<Particles>(Particles::Style{.sprite = Sprite("icons/plus"),
                                                          .color = kit::Good,
                                                          .count = 9,
                                                          .life = {0.45F, length},
                                                          .size = {30.0F, 46.0F},
                                                          .speed = {120.0F, 280.0F},
                                                          .direction = {-10.0F, 80.0F}});
    Clip clip(length);
    clip.Scale(offer, {{0.0F, 1.0F}, {fadeTime, 1.3F, Ease::Out}})
        .Alpha(offer, {{0.0F, 1.0F}, {fadeTime, 0.0F, Ease::In}})
        .Visible(offer, {{0.0F, 1.0F}, {fadeTime, 0.0F, Ease::Step}})
        .Visible(crosses, 1.0F)
        .Lock(offer)
        .Event(0.0F, Call(burst, &Particles::Burst))
        .AtEnd(std::move(onFinished));
    return clip;
}

void AddMedic(GameScene& scene) {
    // Two nested groups keep two effects apart: the post takes the fade of the upgrade view, while
    // the root inside it takes the pop-up and is the one that starts inactive.
    SceneObject& post = kit::AddGroup(scene.mainHud, "AidPost", kit::FromCorner({74.0F, 550.0F}));
    FadeInUpgradeView(scene, post);
    SceneObject& root = kit::AddGroup(post, "Medic");
    root.SetActive(false);
    auto& medic = root.Add<UIMedicHp>();

    SceneObject& offer = kit::AddGroup(root, "Offer");
    Image& glow = kit::AddImage(offer, "Glow", "ui/glow", {.size = Vec2{210.0F}});
    glow.color = kit::Good;
    kit::Pulse(glow.Object(), 0.85F, 1.1F);
    const auto button = kit::AddButton(
        offer, "Heal", {.size = {136.0F, 136.0F}},
        {.tone = kit::Tone::Green, .icon = "icons/medic", .label = true, .stacked = true, .textSize = 22.0F},
        Call(medic, &UIMedicHp::ClaimMedic));
    kit::Pulse(button.icon->Object(), 0.94F, 1.06F, 0.35F);
    // A long price takes two lines, at the icon's expense.
    button.icon->Object().size = Vec2{64.0F};
    // The icon's lower edge comes to 40 - 32 = 8 and the label's upper edge to -30 + 26 = -4, so a
    // gap of 12 remains between them even when the price fills both lines.
    button.icon->Object().position.y = 40.0F;
    button.label->Object().size.y = 52.0F;
    button.label->Object().position.y = -30.0F;
    button.label->style.wrap = true;
    medic.costText = button.label;

    Animator& animator = kit::AnimatePopUp(root, Call(medic, &UIMedicHp::Hide));
    // The healing state joins the animator that the pop-up already made. It has its own ending:
    // OnActiveAnimationFinished is called here, whereas the pop-up was given Hide.
    animator.AddState("Healing", Healing(root, offer, Call(medic, &UIMedicHp::OnActiveAnimationFinished))).Final();
    animator.OnTrigger(AnimationHash::Active, "Healing");
    medic.animator = animator;
    scene.game.uiMedicHp = medic;
}

}  // namespace

void BuildHealthPanel(GameScene& scene) {
    AddPlayerInfo(scene);
    AddMedic(scene);
}

}  // namespace scrapline
