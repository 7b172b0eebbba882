/*
 * Shows an enemy's name, description and figure, and holds the timeline until the player clicks or
 * touches. OnCutscenePause stops the director and raises waitingForInput, Update polls for input
 * while it is up, and ResumeCutscene lowers it and has EnemyManager close the cutscene.
 */
#include "gameplay/cutscenes/CutsceneController.h"

#include "core/audio/SoundManager.h"
#include "data/Shortcuts.h"
#include "gameplay/enemies/EnemyManager.h"
#include "platform/animation/Timeline.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Label.h"

namespace scrapline {

void CutsceneController::Present(const EnemyData& enemy, const Template<SceneObject>& figure) {
    const std::string key = "enemy_" + std::to_string(enemy.id);
    enemyNameText->SetText(Translate(key));
    enemyDescText->SetText(Translate(key + "_description"));
    figureContainer->DestroyChildren();
    figure.Instantiate(*figureContainer);
}

void CutsceneController::OnEnable() {
    // If the object was switched off while waiting, the flag would still be up, and a touch would
    // resume a timeline that had not paused yet.
    waitingForInput = false;
    SoundManager::Instance->animation_unlock_new_enemy.Post(*this);
}

void CutsceneController::OnCutscenePause() {
    director->Pause();
    waitingForInput = true;
    Log::Info("Cutscene paused. Waiting for player input...");
}

void CutsceneController::Update() {
    const Input& input = Engine::Current().GetInput();
    if (waitingForInput && (input.MouseWentDown() || !input.Touches().empty())) {
        ResumeCutscene();
    }
}

void CutsceneController::ResumeCutscene() {
    waitingForInput = false;
    director->Resume();
    Log::Info("Cutscene resumed!");
    EnemyManager::Instance->HideTimeline();
}

}  // namespace scrapline
