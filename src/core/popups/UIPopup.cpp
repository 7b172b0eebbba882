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

}  // namespace

void UIPopup::Show() {
    // The closing clip would go on to hide what has just been put on show.
    if (std::exchange(_closing, false)) {
        _animator->Restart();
    }
    _open = true;
    SetActive(true);
    Object().BringToFront();
    PopupManager::Instance->OnPopupShow();
    Engine::Current().targetFrameRate = AnimationFrameRate;
    PlayOpenSound();
}

void UIPopup::Shown() {
    DataManager::Instance->SetFrameRate();
}

void UIPopup::PlayOpenSound() {
    SoundManager::Instance->UI_pop_up.Post(*this);
}

void UIPopup::Hide() {
    _open = false;
    _closing = false;
    if (_triggerCloseEvent) {
        EventBroker::ExecuteEvent(EventManagerEnum::POPUP_CLOSE);
    }
    SetActive(false);
    PopupManager::Instance->OnPopupHide();
    DataManager::Instance->SetFrameRate();
}

void UIPopup::Close() {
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

void UIPopup::Awake() {
    if (!_animator) {
        _animator = Object().Find<Animator>();
    }
}

}  // namespace scrapline
