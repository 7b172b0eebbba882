/*
 * Sets up the program's two scenes and starts the first. StartGame gives the engine a name and a
 * builder function for each scene, and only then asks it to load the title, so the name is known
 * by that time. The title's builder adds the data and analytics managers ahead of a layer with the
 * backdrop, the game's name and the loading dots.
 */
#include "scene/Game.h"

#include <string>

#include "data/DataManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "scene/GameScene.h"
#include "scene/kit/Basics.h"
#include "services/analytics/AnalyticsManager.h"

namespace scrapline {

using namespace kit;

namespace {

constexpr char TitleSceneName[] = "TitleScene";

// Three dots stand at x -48, 0 and 48 and share one looping clip. Each starts 0.14 s after the one
// before, so the last hops from 0.28 s to 0.68 s, and all rest until the loop restarts at 1 s.
void AddLoadingDots(SceneObject& parent, Vec2 at) {
    constexpr int count = 3;
    constexpr float spacing = 48.0F;
    constexpr float stagger = 0.14F;
    SceneObject& dots = AddGroup(parent, "Loading", FromCorner(at));
    Clip hopping = Clip(1.0F).Loop();
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<float>(i);
        Image& dot = AddImage(dots, "Dot" + std::to_string(i), "ui/disc",
                              {.at = {(index - 1.0F) * spacing, 0.0F}, .size = Vec2{26.0F}});
        dot.color = Cream;
        const float start = index * stagger;
        hopping.MoveY(dot.Object(), {{start, 0.0F}, {start + 0.2F, -22.0F, Ease::Out}, {start + 0.4F, 0.0F, Ease::In}});
    }
    dots.Add<Animator>().AddState("Hopping", std::move(hopping));
}

// It shows only for as long as start-up takes, and from pictures that the fight needs anyway. There are no
// translations yet, so it has no words but the game's name.
void BuildTitleScene(SceneObject& root) {
    root.AddChild("DataManager").Add<DataManager>();
    root.AddChild("AnalyticsManager").Add<AnalyticsManager>();

    SceneObject& title = AddLayer(root, "Title");
    AddImage(title, "Backdrop", "world/backdrop");
    AddLabel(title, "Name", FromCorner({360.0F, 330.0F}, {660.0F, 140.0F}), {.size = 104.0F, .color = CoinColor})
        .SetText("SCRAPLINE");
    AddLoadingDots(title, {360.0F, 1040.0F});
}

}  // namespace

void StartGame(Engine& engine) {
    engine.RegisterScene(TitleSceneName, BuildTitleScene);
    engine.RegisterScene(DataManager::GameSceneName, BuildGameScene);
    engine.LoadScene(TitleSceneName);
}

}  // namespace scrapline
