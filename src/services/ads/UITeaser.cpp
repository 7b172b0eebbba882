#include "services/ads/UITeaser.h"

#include "core/utility/AnimationHash.h"

namespace scrapline {

void UITeaser::CloseNoSound() {
    _closing = true;
    EventBroker::ExecuteEvent(EventManagerEnum::AD_TEASER_CLOSE);
    animator->SetTrigger(AnimationHash::Close);
}

void UITeaser::CloseDirectly() {
    _closing = true;
    EventBroker::ExecuteEvent(EventManagerEnum::AD_TEASER_CLOSE);
    StartRoutine(HideNextFrame());
}

void UITeaser::Hide() {
    SetActive(false);
}

void UITeaser::OnEnable() {
    _closing = false;
    _events.Listen(EventManagerEnum::RESET, &UITeaser::CloseNoSound);
}

void UITeaser::OnDisable() {
    _events.Clear();
    // A parent that is hidden cuts the closing short, and the card must not come back with it.
    if (_closing) {
        Hide();
    }
}

// Hiding at once would change the listeners of the event that is being raised.
Routine UITeaser::HideNextFrame() {
    co_await NextFrame{};
    Hide();
}

}  // namespace scrapline
