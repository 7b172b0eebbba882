#include "services/ads/UITeaser.h"

namespace scrapline {

void UITeaser::CloseNoSound() {
    EventBroker::ExecuteEvent(EventManagerEnum::AD_TEASER_CLOSE);
    Close();
}

void UITeaser::CloseDirectly() {
    UITeaser::CloseNoSound();
    StartRoutine(HideNextFrame());
}

// The base comes last, since it may hide the card again.
void UITeaser::OnEnable() {
    _events.Listen(EventManagerEnum::RESET, &UITeaser::CloseNoSound);
    UITransient::OnEnable();
}

void UITeaser::OnDisable() {
    _events.Clear();
}

// Hiding at once would change the listeners of the event that is being raised.
Routine UITeaser::HideNextFrame() {
    co_await NextFrame{};
    Hide();
}

}  // namespace scrapline
