/*
 * Builds the prestige button and the leaderboard button, and hands their parts to the components
 * and managers that drive them. UIPrestigeHud sits on a layer of its own, while the button, its
 * figures, badge and animator live in a container below it that starts inactive. The two figures
 * are made twice, once on the button's face and once in a hidden echo over it, which the gain clip
 * shows. The component therefore holds four labels, and a changed number has to reach both copies.
 */
#include "scene/hud/PrestigeDisplay.h"

#include "core/utility/AnimationHash.h"
#include "gameplay/GameManager.h"
#include "platform/animation/Animator.h"
#include "progression/prestige/UIPrestigeHud.h"
#include "progression/prestige/UIPrestigePoints.h"
#include "scene/GameScene.h"
#include "scene/hud/HudParts.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Controls.h"
#include "scene/world/Player.h"
#include "ui/hud/UILeaderboard.h"

namespace scrapline {

using namespace kit;

namespace {

// Both buttons are centred on this x, which keeps them in one column.
constexpr float ColumnCentre = 64.0F;

struct Figures {
    Label& owned;
    Label& pending;
};

// Serves the face and the echo alike. The echo is a layer as large as the face, so the same places
// put its lines exactly over the originals.
Figures AddFigures(SceneObject& face) {
    const Vec2 line{face.size.x - 16.0F, 30.0F};
    return {AddLabel(face, "Owned", FromTop({0.0F, 68.0F}, line), {.size = 26.0F}),
            AddLabel(face, "Pending", FromTop({0.0F, 95.0F}, line), {.size = 26.0F, .color = Good})};
}

// A point gained swings the emblem, and an echo of the figures swells and fades.
Animator& AnimateGain(SceneObject& container, SceneObject& emblem, SceneObject& echo) {
    constexpr float length = 0.5F;
    auto& animator = container.Add<Animator>();
    animator.AddState("Resting");
    // The echo is hidden at rest and shown by the Visible track alone. It ends at alpha 0 and the
    // emblem at scale 1 and no rotation, so the return to Resting after 0.5 seconds makes no jump.
    animator
        .AddState("Gaining", Clip(length)
                                 .Scale(emblem, {{0.0F, 1.0F}, {0.1F, 1.5F, Ease::Out}, {length, 1.0F}})
                                 .Rotate(emblem, {{0.0F, 0.0F}, {0.1F, -16.0F}, {0.28F, 12.0F}, {length, 0.0F}})
                                 .Visible(echo, 1.0F)
                                 .Scale(echo, {{0.0F, 1.0F}, {length, 1.6F, Ease::Out}})
                                 .Alpha(echo, {{0.0F, 0.9F}, {length, 0.0F}}))
        .Then("Resting");
    return animator.OnTrigger(AnimationHash::Active, "Gaining");
}

SceneObject& AddLeaderboardButton(SceneObject& parent) {
    const auto button = AddButton(parent, "Leaderboard", FromCorner({ColumnCentre, 402.0F}, SideButtonSize),
                                  {.tone = Tone::Blue, .icon = "icons/leaderboard"});
    button.control.onClick = Call(button.object.Add<UILeaderboard>(), &UILeaderboard::OpenLeaderboard);
    button.object.SetActive(false);
    return button.object;
}

}  // namespace

void BuildPrestigeDisplay(GameScene& scene) {
    auto& display = AddLayer(scene.hud, "PrestigeDisplay").Add<UIPrestigeHud>();
    scene.game.uiPrestigeHud = display;

    // A group without a size is just a point, and the button is centred on it: 128 high around
    // 282, it reaches from 218 to 346.
    SceneObject& container = AddGroup(display.Object(), "Points", FromCorner({ColumnCentre, 282.0F}));
    container.SetActive(false);
    display.prestigeContainerObject = container;

    SceneObject& face = AddButton(container, "Claim", {.size = {SideButtonSize.x, 128.0F}}, {.tone = Tone::Slate},
                                  Call(display, &UIPrestigeHud::OpenPrestige))
                            .face;
    SceneObject& emblem = AddImage(face, "Emblem", "icons/prestige", FromTop({0.0F, 31.0F}, Vec2{48.0F})).Object();
    const Figures figures = AddFigures(face);
    display.textPrestige = figures.owned;
    display.textPrestigeToClaim = figures.pending;

    // Comes after the face has its size, since a layer copies the size of its parent when it is
    // made.
    SceneObject& echo = AddLayer(face, "Echo");
    echo.hidden = true;
    const Figures echoed = AddFigures(echo);
    display.prestigePointsText = echoed.owned;
    display.prestigePointsToClaimText = echoed.pending;

    display.notificationPrestige = AddBadge(face);
    display.prestigeAnimator = AnimateGain(container, emblem, echo);

    // Not in the container, which is switched in answer to the very events that this listens to.
    display.Object().Add<UIPrestigePoints>();
    // Hangs from the HUD and not from the prestige container, so switching the container leaves it
    // alone.
    scene.game.buttonLeaderboard = AddLeaderboardButton(scene.hud);
    FadeInUpgradeView(scene, *scene.game.buttonLeaderboard);
}

}  // namespace scrapline
