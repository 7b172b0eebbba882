/*
 * Draws how much of a bought multiplier's time is left, updated by countdown events while it is
 * enabled, and hides itself a frame after the time has run out.
 */
#include "ui/hud/UIMultiplierIndicator.h"

#include "platform/widgets/Image.h"

namespace scrapline {

void UIMultiplierIndicator::Show() {
    SetActive(true);
}

void UIMultiplierIndicator::Hide() {
    SetActive(false);
}

void UIMultiplierIndicator::OnEnable() {
    _events.Listen(EventManagerEnum::MULTIPLIER_COUNTDOWN, &UIMultiplierIndicator::UpdateData);
    UpdateData();
}

void UIMultiplierIndicator::OnDisable() {
    _events.Clear();
}

void UIMultiplierIndicator::UpdateData() {
    const auto [left, bought] = ReadCountdown();
    // With 30 of 120 seconds left the gauge stands at 0.25. Nothing bought gives an empty gauge
    // instead of a division by zero.
    progress->fillAmount = bought > 0 ? static_cast<float>(left) / static_cast<float>(bought) : 0.0F;
    if (left <= 0) {
        StartRoutine(HideNextFrame());
    }
}

// A listener may not leave the bus while its event is being raised.
Routine UIMultiplierIndicator::HideNextFrame() {
    co_await NextFrame{};
    Hide();
}

}  // namespace scrapline
