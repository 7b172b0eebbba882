#include "scene/Game.h"

#include "platform/engine/Engine.h"

namespace scrapline {

void StartGame(Engine& engine) {
    engine.RegisterScene("GameScene", [](SceneObject&) {});
    engine.LoadScene("GameScene");
}

}  // namespace scrapline
