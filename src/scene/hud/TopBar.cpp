/*
 * Builds the row of balances and the settings button, and binds them to one UITopHud component.
 * The counters share one builder, which returns references to the pill, the icon and the label, so
 * that the caller can pick what the component needs. Pressing any counter opens the same in-app
 * screen. Only the coins get a pulse animator and a target object for the game manager. The
 * settings handle goes to HudParts, where BuildTutorial reads it, so this has to run first.
 */
#include "scene/hud/TopBar.h"

#include "core/utility/AnimationHash.h"
#include "gameplay/GameManager.h"
#include "platform/animation/Animator.h"
#include "scene/GameScene.h"
#include "scene/hud/HudParts.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Controls.h"
#include "ui/hud/UITopHud.h"

namespace scrapline {

using namespace kit;

namespace {

constexpr float BarCentre = 56.0F;
constexpr float PillHeight = 66.0F;

struct Counter {
    SceneObject& pill;
    SceneObject& icon;
    Label& amount;
};

// Takes the left edge, where FromCorner wants the centre. Coins, from 14 and 232 wide, are centred
// at 130 and end at 246, which leaves 8 before the next counter at 254. The pressable object is 80
// high, so it reaches 7 beyond the pill above and below.
Counter AddCounter(UITopHud& bar, std::string name, std::string_view icon, float left, float width) {
    SceneObject& object =
        AddGroup(bar.Object(), std::move(name), FromCorner({left + width / 2.0F, BarCentre}, {width, 80.0F}));
    SceneObject& pill = AddImage(object, "Pill", "ui/pill", {.size = {width, PillHeight}}).Object();
    MakePressable(object, pill, Call(bar, &UITopHud::OpenInApps));

    const Place iconPlace{.at = {36.0F, 0.0F}, .size = Vec2{50.0F}, .anchor = Anchor::Left};
    SceneObject& picture = AddImage(pill, "Icon", icon, iconPlace).Object();

    // The name of a magnitude always comes at size 40, so the whole label is set in that size and scaled down.
    constexpr float textScale = 0.8F;
    // Dividing the size by the scale cancels the shrinking: for a width of 232 the box is 190 by
    // 62.5, and shows as 152 by 50. Changing the scale thus leaves the room for the text as it is.
    Label& amount = AddLabel(pill, "Amount", FromRight({-18.0F, 0.0F}, Vec2{width - 80.0F, 50.0F} / textScale),
                             {.size = 40.0F, .align = Align::Right});
    amount.Object().scale = Vec2{textScale};
    return {pill, picture, amount};
}

Animator& AnimatePulse(const Counter& counter) {
    constexpr float length = 0.22F;
    constexpr float peak = 0.05F;
    auto& animator = counter.pill.Add<Animator>();
    animator.AddState("Resting");
    // Both parts start already enlarged, peak after 0.05 seconds and end at scale 1 with no flash
    // or tint, so nothing jumps on the way back to Resting.
    animator
        .AddState("Pulsing",
                  Clip(length)
                      .Scale(counter.icon, {{0.0F, 1.1F}, {peak, 1.32F, Ease::Out}, {length, 1.0F}})
                      .Flash(counter.icon, {{0.0F, 0.5F}, {length, 0.0F}})
                      .Scale(counter.amount.Object(), {{0.0F, 1.03F}, {peak, 1.08F, Ease::Out}, {length, 1.0F}})
                      .Tint(counter.amount.Object(), CoinColor, {{0.0F, 1.0F}, {length, 0.0F, Ease::In}}))
        .Then("Resting");
    return animator.OnTrigger(AnimationHash::Active, "Pulsing");
}

}  // namespace

void BuildTopBar(GameScene& scene, HudParts& parts) {
    auto& bar = AddLayer(scene.hud, "TopBar").Add<UITopHud>();
    scene.game.uiTopHud = bar;

    const Counter coins = AddCounter(bar, "Coins", "icons/coin", 14.0F, 232.0F);
    bar.textSoft = coins.amount;
    bar.animatorSoft = AnimatePulse(coins);
    // An empty group at the centre of the coin icon. As its child, it follows the icon wherever
    // the bar is laid out.
    scene.game.coins = AddGroup(coins.icon, "Target");

    const Counter skipits = AddCounter(bar, "Skipits", "icons/skipit", 254.0F, 170.0F);
    bar.textHard = skipits.amount;
    bar.skipitObject = skipits.pill;
    bar.textGems = AddCounter(bar, "Gems", "icons/gem", 432.0F, 170.0F).amount;

    const auto settings =
        AddButton(bar.Object(), "Settings", FromCorner({656.0F, BarCentre + 4.0F}, {88.0F, 88.0F}),
                  {.tone = Tone::Slate, .icon = "icons/settings"}, Call(bar, &UITopHud::OpenSettings));
    bar.notificationSettings = AddBadge(settings.face);
    parts.settings = settings.control;
}

}  // namespace scrapline
