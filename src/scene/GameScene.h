#pragma once

#include "platform/engine/SceneObject.h"

namespace scrapline {

class CustomizeManager;
class EnemyManager;
class GameManager;
class IconManager;
class ObjectPoolManager;
class PlayerManager;
class PopupManager;
class PrestigeManager;
class TutorialManager;

// What the builders of the game's screens share while the scene is put together: the managers, whose fields they wire,
// and the layers that they build on. Every layer covers the canvas.
struct GameScene {
    CustomizeManager& customize;
    TutorialManager& tutorial;
    GameManager& game;
    EnemyManager& enemies;
    PlayerManager& player;
    PopupManager& popups;
    PrestigeManager& prestige;
    IconManager& icons;
    ObjectPoolManager& pool;

    SceneObject& managers;  // never hidden, never drawn

    // From the back to the front. Hit numbers lie between the stage and the main display.
    SceneObject& stage;    // the world, which the camera looks at
    SceneObject& mainHud;  // hidden by the map and the wardrobe
    SceneObject& hud;      // for displays that are shown and hidden on their own
    SceneObject& effects;  // flying coins
    SceneObject& cutscenes;
    SceneObject& dialogs;
    SceneObject& guidance;  // the tutorial's pointer and bubble
};

// Builds and wires the whole of "GameScene" under its root.
void BuildGameScene(SceneObject& root);

}  // namespace scrapline
