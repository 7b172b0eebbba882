/*
 * Adds a second sound to the one that the base cutscene posts when enabled.
 */
#include "gameplay/cutscenes/CutsceneControllerIntro.h"

#include "core/audio/SoundManager.h"

namespace scrapline {

void CutsceneControllerIntro::OnEnable() {
    CutsceneController::OnEnable();
    SoundManager::Instance->creature_kraken_apear.Post(*this);
}

}  // namespace scrapline
