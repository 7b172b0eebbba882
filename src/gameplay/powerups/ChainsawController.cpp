/*
 * Offers the chainsaw for a limited time: Show resets the state and starts the countdown, Activate
 * takes the offer, and Update closes the bubble when time is up.
 */
#include "gameplay/powerups/ChainsawController.h"

#include <utility>

#include "core/events/EventBroker.h"
#include "data/SettingsData.h"
#include "data/Shortcuts.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace scrapline {

void ChainsawController::Show() {
    Appear();
    objectChainsaw->SetActive(true);
    objectCollected->SetActive(false);
    _activated = false;
    _timer = Settings().chainsawDisappearTimer;
    _countdownActive = true;
}

void ChainsawController::Update() {
    if (!_countdownActive) {
        return;
    }
    // Runs on after a pick-up too, so the same countdown also takes the collected picture away.
    _timer -= Time::Delta();
    if (_timer < 0.0F) {
        Close();
        _countdownActive = false;
    }
}

void ChainsawController::Activate() {
    // Sets the flag and reads its old value in one step, so repeated taps raise CHAINSAW_ACTIVATED
    // once per Show.
    if (std::exchange(_activated, true)) {
        return;
    }
    objectChainsaw->SetActive(false);
    objectCollected->SetActive(true);
    EventBroker::ExecuteEvent(EventManagerEnum::CHAINSAW_ACTIVATED);
}

void ChainsawController::Hide() {
    if (!_activated) {
        EventBroker::ExecuteEvent(EventManagerEnum::CHAINSAW_CLOSED);
    }
    UITransient::Hide();
}

}  // namespace scrapline
