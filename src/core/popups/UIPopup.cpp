/*
 * Takes a dialog from opening to closing. Show activates the object, Shown marks it as on show,
 * Close only triggers the closing clip, and Hide does the real shutting. A dialog that comes
 * unasked is locked against presses until some time after Shown. Show and Close set the frame rate
 * to 60, and Shown and Hide hand the choice back to DataManager.
 */
#include "core/popups/UIPopup.h"

#include "core/audio/SoundManager.h"
#include "core/events/EventBroker.h"
#include "core/popups/PopupManager.h"
#include "core/utility/AnimationHash.h"
#include "data/DataManager.h"
#include "platform/engine/Engine.h"

namespace scrapline {
namespace {

constexpr int AnimationFrameRate = 60;
constexpr Wait TimeToSeeADialog{0.5};

}  // namespace

void UIPopup::Show() {
    // The closing clip would go on to hide what has just been put on show.
    const bool reopening = std::exchange(_closing, false);
    if (reopening) {
        _animator->Restart();
    }
    // A dialog that is already up and not closing keeps _onShow, so a repeated Show does not undo
    // Shown.
    if (reopening || !Object().IsActive()) {
        _onShow = false;
        TakePresses();
    }
    _open = true;
    SetActive(true);
    Object().BringToFront();
    // A dialog that opens during the player's own click is expected, so it takes presses at once.
    if (comesUnasked && !Engine::Current().GetInput().IsDeliveringClick()) {
        HoldOffPresses();
    }
    PopupManager::Instance->OnPopupShow();
    Engine::Current().targetFrameRate = AnimationFrameRate;
    PlayOpenSound();
}

void UIPopup::Shown() {
    _onShow = true;
    if (_heldOff) {
        _holdingOff.Stop();
        _holdingOff = StartRoutine(TakePressesLater());
    }
    DataManager::Instance->SetFrameRate();
}

void UIPopup::PlayOpenSound() {
    SoundManager::Instance->UI_pop_up.Post(*this);
}

void UIPopup::Hide() {
    _open = false;
    _closing = false;
    _onShow = false;
    TakePresses();
    // Listeners run while the object is still active and PopupManager still counts the dialog.
    if (_triggerCloseEvent) {
        EventBroker::ExecuteEvent(EventManagerEnum::POPUP_CLOSE);
    }
    SetActive(false);
    PopupManager::Instance->OnPopupHide();
    DataManager::Instance->SetFrameRate();
}

void UIPopup::Close() {
    // An inactive object gets no trigger and is not marked as closing, so a later Show has no clip
    // to cancel.
    _closing = Object().IsActiveInHierarchy();
    if (_closing) {
        _animator->SetTrigger(AnimationHash::Close);
    }
    Engine::Current().targetFrameRate = AnimationFrameRate;
    PlayCloseSound();
}

void UIPopup::PlayCloseSound() {
    SoundManager::Instance->UI_close.Post(*this);
}

// A press is aimed when it begins, so one that began while the dialog was locked can never click it.
void UIPopup::HoldOffPresses() {
    _heldOff = Object().locked = true;
    _holdingOff.Stop();
    // Before Shown, the wait is left for Shown to start; after it, the wait has to start here.
    if (_onShow) {
        _holdingOff = StartRoutine(TakePressesLater());
    }
}

void UIPopup::TakePresses() {
    _holdingOff.Stop();
    // Unlocks only while a hold is in force, so otherwise a lock set by other code stays.
    if (std::exchange(_heldOff, false)) {
        Object().locked = false;
    }
}

Routine UIPopup::TakePressesLater() {
    co_await TimeToSeeADialog;
    TakePresses();
}

void UIPopup::Awake() {
    // An animator assigned beforehand is kept.
    if (!_animator) {
        _animator = Object().Find<Animator>();
    }
}

}  // namespace scrapline
