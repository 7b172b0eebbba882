/*
 * Builds the hint line, the kill streak and two multiplier gauges on the main HUD. Each is an
 * object with its own component, and what appears and disappears starts inactive. The hint and the
 * streak are registered with the game manager, the gauges with the player controller, which must
 * therefore exist beforehand. The streak has the most elaborate animation: its animator runs from
 * counting to offering to beckoning, and leaves on the Complete trigger.
 */
#include "scene/hud/Indicators.h"

#include "core/utility/AnimationHash.h"
#include "gameplay/GameManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerManager.h"
#include "platform/animation/Animator.h"
#include "scene/GameScene.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"
#include "scene/world/Player.h"
#include "ui/hud/UICoinsIndicator.h"
#include "ui/hud/UIDamageIndicator.h"
#include "ui/hud/UIKillStreak.h"
#include "ui/hud/UINotificationCenter.h"

namespace scrapline {

using namespace kit;

namespace {

UINotificationCenter& AddHintLine(SceneObject& parent) {
    Label& text = AddLabel(parent, "Hint", FromCorner({360.0F, 130.0F}, {468.0F, 64.0F}),
                           {.size = 24.0F, .color = Cream, .wrap = true});
    SceneObject& line = text.Object();
    line.SetActive(false);
    line.Add<Animator>().AddState("Appearing", PopIn(line));
    auto& hint = line.Add<UINotificationCenter>();
    hint.notificationText = text;
    return hint;
}

// Bundles references for the one call to AnimateStreak. The struct itself is temporary, so
// callbacks that outlive the call must not capture it; the one below captures the streak instead.
struct StreakParts {
    SceneObject& body;
    SceneObject& icon;
    SceneObject& count;
    SceneObject& claim;
};

// One layer counts, offers the reward and bows out; the other gives every kill its kick.
Animator& AnimateStreak(UIKillStreak& streak, const StreakParts& parts) {
    // The animator goes on the container, so streak.container has to be set before this function
    // is called.
    auto& animator = streak.container->Add<Animator>();
    // Ready moves the count on to the offer. The claim button is hidden by default, and each later
    // state of this layer shows it through a Visible track of its own; a new state without one
    // would leave it hidden.
    animator.AddState("Counting", PopIn(parts.body)).When(AnimationHash::Ready, true, "Offering");
    animator.AddState("Offering", PopIn(parts.claim).Visible(parts.claim, 1.0F)).Then("Beckoning");

    constexpr float beat = 0.7F;
    animator.AddState("Beckoning", Clip(beat)
                                       .Loop()
                                       .Visible(parts.claim, 1.0F)
                                       .Scale(parts.claim, Curve::Swing(1.0F, 1.07F, beat))
                                       .Tint(parts.count, CoinColor, 1.0F));

    // Kills made while it fades have begun the next streak.
    const Action finish = [&streak] {
        // Hide runs before StreakEnded, so it cannot undo anything that StreakEnded sets up.
        streak.Hide();
        streak.StreakEnded();
    };
    constexpr float fade = 0.3F;
    animator
        .AddState("Leaving", Clip(fade)
                                 .Visible(parts.claim, 1.0F)
                                 .Lock(parts.body)
                                 .Scale(parts.body, {{0.0F, 1.0F}, {fade, 1.3F, Ease::Out}})
                                 .Alpha(parts.body, {{0.0F, 1.0F}, {fade, 0.0F, Ease::In}})
                                 .AtEnd(finish))
        .Final();
    animator.OnTrigger(AnimationHash::Complete, "Leaving");

    constexpr float kick = 0.2F;
    // States added from here on belong to the new layer, so those of the first layer have to come
    // before this line. The kick scales the count and rotates the icon, two properties the first
    // layer leaves alone, so a kill can kick in the middle of any state there without the layers
    // competing.
    animator.AddLayer().AddState("Still");
    animator
        .AddState("Kicking", Clip(kick)
                                 .Scale(parts.count, {{0.0F, 1.25F}, {kick, 1.0F, Ease::Out}})
                                 .Rotate(parts.icon, {{0.0F, -14.0F}, {kick, 0.0F, Ease::Back}}))
        .Then("Still");
    return animator.OnTrigger(AnimationHash::Active, "Kicking");
}

UIKillStreak& AddKillStreak(SceneObject& parent) {
    // The component sits on the outer group, which stays active, while only the container inside
    // it is switched off.
    auto& streak = AddGroup(parent, "KillStreak", FromCorner({214.0F, 448.0F})).Add<UIKillStreak>();
    SceneObject& container = AddGroup(streak.Object(), "Container");
    container.SetActive(false);
    streak.container = container;

    SceneObject& body = AddImage(container, "Body", "ui/pill", {.size = {168.0F, 60.0F}}).Object();
    const Place iconPlace{.at = {22.0F, -4.0F}, .size = Vec2{64.0F}, .anchor = Anchor::Left};
    SceneObject& icon = AddImage(body, "Icon", "icons/streak", iconPlace).Object();
    Label& count = AddLabel(body, "Count", {.at = {20.0F, 0.0F}, .size = {104.0F, 46.0F}}, {.size = 34.0F});
    streak.killStreakText = count;

    const Place claimPlace{.at = {68.0F, 2.0F}, .size = {126.0F, 78.0F}, .anchor = Anchor::Right};
    SceneObject& claim =
        AddButton(body, "Claim", claimPlace, {.tone = Tone::Gold, .icon = "icons/coin", .caption = "hud.streak_claim"},
                  Call(streak, &UIKillStreak::ClaimReward))
            .object;
    claim.hidden = true;
    streak.animator = AnimateStreak(streak, {body, icon, count.Object(), claim});
    return streak;
}

// Indicator must be a component with a `progress` member that can refer to an Image. The ring
// handed to it fills clockwise over the dark disc, in the gauge's colour.
template <class Indicator>
Indicator& AddGauge(SceneObject& row, std::string name, std::string_view icon, Color color) {
    constexpr float diameter = 70.0F;
    SceneObject& gauge = AddGroup(row, std::move(name), {.size = Vec2{diameter}});
    gauge.SetActive(false);
    gauge.Add<Animator>().AddState("Appearing", PopIn(gauge));
    AddImage(gauge, "Back", "ui/disc", Inside(gauge)).color = Ink;

    Image& ring = AddImage(gauge, "Progress", "ui/ring", Inside(gauge, Vec2{4.0F}));
    ring.color = color;
    ring.fill = Image::Fill::Clockwise;
    Pulse(AddImage(gauge, "Icon", icon, Inside(gauge, Vec2{13.0F})).Object(), 0.96F, 1.06F);

    auto& indicator = gauge.Add<Indicator>();
    indicator.progress = ring;
    return indicator;
}

}  // namespace

void BuildIndicators(GameScene& scene) {
    scene.game.uINotificationCenter = AddHintLine(scene.mainHud);
    scene.game.uiKillStreak = AddKillStreak(scene.mainHud);
    // The fade is applied to the streak's outer object, apart from the body that the streak's own
    // animation scales and fades.
    FadeInUpgradeView(scene, scene.game.uiKillStreak->Object());

    // Two gauges of 70 and the spacing of 8 need 148 of the 150.
    SceneObject& row = AddLayout(scene.mainHud, "Gauges", FromCorner({515.0F, 376.0F}, {150.0F, 70.0F}),
                                 {.flow = Layout::Flow::Row, .spacing = 8.0F, .justify = 1.0F});
    FadeInUpgradeView(scene, row);
    // The controller is dereferenced at once, so the player has to be built before the indicators.
    PlayerController& player = *scene.player.playerController;
    player.coinsIndicator = AddGauge<UICoinsIndicator>(row, "CoinGauge", "icons/coins_2x", CoinColor);
    player.damageIndicator = AddGauge<UIDamageIndicator>(row, "DamageGauge", "icons/damage_2x", Danger);
}

}  // namespace scrapline
