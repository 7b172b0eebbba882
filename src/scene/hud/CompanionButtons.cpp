/*
 * Adds the drone's button to the right column of the HUD, initially inactive, and ties its tap and
 * its badge to a ButtonCompanion on the same object. A separate manager object holds the list of
 * such buttons, and the game manager refers to that.
 */
#include "scene/hud/CompanionButtons.h"

#include "gameplay/GameManager.h"
#include "scene/GameScene.h"
#include "scene/hud/HudParts.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Controls.h"
#include "ui/rewards/ButtonCompanion.h"
#include "ui/rewards/UIButtonCompanions.h"

namespace scrapline {

using namespace kit;

void BuildCompanionButtons(GameScene& scene, HudParts& hud) {
    const auto parts =
        AddButton(*hud.rightColumn, "Drone", {.size = SideButtonSize}, {.tone = Tone::Blue, .icon = "icons/drone"});
    // The column lays out active children only, so the button takes no room until it is activated.
    parts.object.SetActive(false);
    Sway(parts.icon->Object());
    auto& drone = parts.object.Add<ButtonCompanion>();
    parts.control.onClick = Call(drone, &ButtonCompanion::OnClick);
    drone.notificationObject = AddBadge(parts.object);
    drone.notificationObject->SetActive(true);

    auto& companions = scene.managers.AddChild("Companions").Add<UIButtonCompanions>();
    companions.companionButtons = {drone};
    scene.game.uiButtonCompanions = companions;
}

}  // namespace scrapline
