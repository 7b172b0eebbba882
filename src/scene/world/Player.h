#pragma once

namespace scrapline {

class SceneObject;
struct GameScene;

// The soldier, his double and his drone, and the camera that watches them.
void BuildPlayer(GameScene& scene);

// For a display that would cover the soldier once the camera has lifted him. Nothing else may pose that object.
void FadeInUpgradeView(GameScene& scene, SceneObject& display);

}  // namespace scrapline
