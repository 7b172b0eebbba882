/*
 * Slides the content's y between minus the hidden length, where its bottom shows, and 0, where its
 * top does. Drags move it at once and are also summed over the frame, so that `LateUpdate` can
 * work out a velocity while it is held. After release that velocity carries the content on and
 * dies away.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/engine/Math.h"
#include "platform/engine/Time.h"

namespace scrapline {
namespace {

constexpr float Friction = 5.0F;    // a coast of velocity v covers v / Friction pixels
constexpr float Tracking = 25.0F;   // how quickly the velocity follows the finger
constexpr float RestSpeed = 12.0F;  // pixels a second
constexpr float PixelsPerNotch = 130.0F;

}  // namespace

float ScrollView::VerticalPosition() const {
    // With 400 pixels hidden, a y of -100 reads 0.75.
    return HiddenLength() > 0.0F ? 1.0F + content->position.y / HiddenLength() : 1.0F;
}

void ScrollView::SetVerticalPosition(float position) {
    _velocity = 0.0F;
    MoveTo((Clamp01(position) - 1.0F) * HiddenLength());
}

float ScrollView::HiddenLength() const {
    return std::max(content->size.y - Object().size.y, 0.0F);
}

void ScrollView::Awake() {
    Object().clipsChildren = true;
}

void ScrollView::OnDisable() {
    _velocity = 0.0F;
}

void ScrollView::LateUpdate() {
    const float step = Time::Delta();
    // Emptied before the early return, so a frame in which no time passes does not pass its drag
    // on to the next.
    const float dragged = std::exchange(_draggedThisFrame, 0.0F);
    if (step <= 0.0F) {
        return;
    }
    if (_held) {
        // A step of 0.02 seconds closes half the gap to the finger's speed; the cap of 1 stops a
        // long frame from overshooting it.
        _velocity += (dragged / step - _velocity) * std::min(Tracking * step, 1.0F);
        return;
    }
    // Also brings the view back over content that has shrunk.
    MoveTo(content->position.y + _velocity * step);
    _velocity = std::abs(_velocity) > RestSpeed ? _velocity * std::exp(-Friction * step) : 0.0F;
}

void ScrollView::OnGrab() {
    _held = true;
    _velocity = 0.0F;
}

void ScrollView::OnDrag(Vec2 pixels) {
    _draggedThisFrame += pixels.y;
    MoveTo(content->position.y + pixels.y);
}

void ScrollView::OnLetGo() {
    _held = false;
}

void ScrollView::OnWheel(float notchesUp) {
    // One notch adds 650 pixels a second, which coasts for roughly 130 pixels.
    _velocity += notchesUp * PixelsPerNotch * Friction;
}

void ScrollView::MoveTo(float y) {
    const float allowed = std::clamp(y, -HiddenLength(), 0.0F);
    // Running into either end stops the coast.
    if (allowed != y) {
        _velocity = 0.0F;
    }
    if (std::exchange(content->position.y, allowed) != allowed) {
        Run(onScrolled);
    }
}

}  // namespace scrapline
