/*
 * Queues raw pointer, wheel, text and key events and turns them into calls on the controls under
 * them. Dispatch drains the queue; a press makes a Contact, which holds handles to the pressed
 * control and its scroller until that pointer is released. Moves can turn the contact into a drag,
 * which takes the press away; a release without a drag may end in a click. Hit tests are made
 * afresh at press and release, because callbacks can change the scene in between.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <ranges>

#include "platform/engine/Engine.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Guard.h"

namespace scrapline {
namespace {

// In canvas pixels, and it must be exceeded: a move of exactly 14 is still a press.
constexpr float DragThreshold = 14.0F;

// Searches depth first, last drawn child first, so a child wins over its parent and a later
// sibling over an earlier one. Only the clip cuts off a subtree: children are tested even where
// the point lies outside this object's own rectangle.
Input::Hit Topmost(const SceneObject& object, const DrawState& parentState, Vec2 position) {
    const auto state = parentState.OfChild(object);
    if (!state || !state->clip.Contains(position)) {
        return {};
    }
    for (const SceneObject* child : object.ChildrenInDrawOrder() | std::views::reverse) {
        if (const Input::Hit hit = Topmost(*child, *state, position); hit.target != nullptr) {
            return hit;
        }
    }
    if (!object.LocalRect().Contains(state->transform.Inverse().Apply(position))) {
        return {};
    }
    auto* target = object.Find<PointerTarget>();
    // A target that is not live counts as no target, so the search goes on to what lies beneath. A
    // locked one is still returned, since it has to stop the press.
    return {target != nullptr && target->IsLive() ? target : nullptr, state->locked};
}

bool TakesPress(const Input::Hit& hit) {
    return hit.target != nullptr && !hit.locked && hit.target->IsInteractable();
}

// The handle is resolved at the moment of the call, so a target that an earlier callback destroyed
// is passed over.
template <class Method, class... Args>
void Tell(const Handle<PointerTarget>& handle, Method method, const Args&... args) {
    if (PointerTarget* target = handle.Get()) {
        Guard(target->Object(), [&] { (target->*method)(args...); });
    }
}

}  // namespace

void Input::Press(int pointer, Vec2 position) {
    _events.emplace_back(PointerEvent{PointerEvent::Kind::Press, pointer, position});
}

void Input::Move(int pointer, Vec2 position) {
    _events.emplace_back(PointerEvent{PointerEvent::Kind::Move, pointer, position});
}

void Input::Release(int pointer, Vec2 position) {
    _events.emplace_back(PointerEvent{PointerEvent::Kind::Release, pointer, position});
}

void Input::Wheel(Vec2 position, float notchesUp) {
    _events.emplace_back(WheelEvent{position, notchesUp});
}

void Input::Type(std::string utf8) {
    _events.emplace_back(std::move(utf8));
}

void Input::PressKey(Key key) {
    _events.emplace_back(key);
}

void Input::ReleaseAll() {
    _events.clear();
    // The list is emptied before the callbacks run, so they cannot disturb the loop. The entries
    // in _touches stay until the next Dispatch.
    for (const Contact& contact : std::exchange(_contacts, {})) {
        End(contact, false);
    }
}

Input::Hit Input::HitTest(Vec2 position) {
    Engine& engine = Engine::Current();
    const Hit hit = Topmost(engine.Overlay(), {}, position);
    // A hit in the overlay hides the scene, even when it is locked. While paused, the scene is not
    // searched at all.
    return hit.target != nullptr || engine.IsPaused() ? hit : Topmost(engine.Scene(), {}, position);
}

PointerTarget* Input::Focused() const {
    return _focus && _focus->IsLive() ? _focus.Get() : nullptr;
}

// A click ends the frame's input, and the events behind it wait a frame. So a dialog that a click has closed is
// locked by its closing clip before another finger can reach it.
void Input::Dispatch() {
    _mouseWentDown = false;
    _mouseOverUI = false;
    // A touch outlives its contact until the next dispatch, so a tap that begins and ends within
    // one frame can still be read in that frame.
    std::erase_if(_touches, [this](const Touch& touch) {
        return std::ranges::find(_contacts, touch.finger, &Contact::pointer) == _contacts.end();
    });
    for (Touch& touch : _touches) {
        touch.began = false;
    }

    bool clicked = false;
    while (!clicked && !_events.empty()) {
        // Taken off the queue before delivery, since a callback may lead to ReleaseAll, which
        // clears the queue.
        const Event event = std::move(_events.front());
        _events.pop_front();
        clicked = std::visit([this](const auto& kind) { return Deliver(kind); }, event);
    }
}

bool Input::Deliver(const PointerEvent& event) {
    const auto held = std::ranges::find(_contacts, event.pointer, &Contact::pointer);
    if (held == _contacts.end()) {
        // Without a contact, moves and releases are dropped. After ReleaseAll, a finger still on
        // the screen therefore does nothing until it presses again.
        if (event.kind == PointerEvent::Kind::Press) {
            Begin(event.pointer, event.position);
        }
        return false;
    }
    // The contact is out of the list while its controls run, since they may pause the app and release everything.
    Contact contact = std::move(*held);
    _contacts.erase(held);
    // A second press without a release closes the old contact without a click.
    if (event.kind == PointerEvent::Kind::Press) {
        End(contact, false);
        Begin(event.pointer, event.position);
        return false;
    }
    // A release counts as a last move: one that lands 20 pixels from the start over a scroller
    // becomes a drag and cannot click.
    Drag(contact, event.position);
    if (event.kind == PointerEvent::Kind::Release) {
        return End(contact, true);
    }
    _contacts.push_back(std::move(contact));
    return false;
}

bool Input::Deliver(const WheelEvent& event) {
    Tell(ScrollerOf(HitTest(event.position)), &PointerTarget::OnWheel, event.notchesUp);
    return false;
}

bool Input::Deliver(const std::string& text) {
    Tell(Focused(), &PointerTarget::OnText, text);
    return false;
}

bool Input::Deliver(Key key) {
    Tell(Focused(), &PointerTarget::OnKey, key);
    return false;
}

void Input::Begin(int pointer, Vec2 position) {
    const Hit hit = HitTest(position);
    if (pointer == Mouse) {
        _mouseWentDown = true;
        _mouseOverUI = hit.target != nullptr;
    } else {
        _touches.push_back({pointer, true, hit.target != nullptr});
    }
    // The scroller does not depend on the target being interactable, so a list can be dragged by a
    // disabled button in it.
    const Contact contact{pointer, position, position, TakesPress(hit) ? hit.target : nullptr, ScrollerOf(hit)};
    // Listed before the callbacks, so that a ReleaseAll from within them ends this contact too.
    // They are called through the local copy, which such a change leaves alone.
    _contacts.push_back(contact);
    Tell(contact.scroller, &PointerTarget::OnGrab);
    Tell(contact.pressed, &PointerTarget::OnPress);
}

void Input::Drag(Contact& contact, Vec2 position) {
    if (contact.scroller && !contact.dragging && glm::distance(contact.start, position) > DragThreshold) {
        contact.dragging = true;
        // The first drag step covers the whole way from the start. With a press at x = 100 and
        // moves to 110 and 116, the second move passes the threshold and reports 16, not 6.
        contact.last = contact.start;
        // Clearing the handle keeps End from sending a second release or a click.
        Tell(std::exchange(contact.pressed, nullptr), &PointerTarget::OnRelease);
    }
    const Vec2 moved = position - std::exchange(contact.last, position);
    if (contact.dragging) {
        Tell(contact.scroller, &PointerTarget::OnDrag, moved);
    }
}

// Returns whether a click was delivered, which is what stops Dispatch for the frame.
bool Input::End(const Contact& contact, bool mayClick) {
    Tell(contact.scroller, &PointerTarget::OnLetGo);
    Tell(contact.pressed, &PointerTarget::OnRelease);
    if (!mayClick || !contact.pressed) {
        return false;
    }
    // Tested after OnRelease, which may have hidden, locked or disabled the control.
    const Hit hit = HitTest(contact.last);
    const bool clicked = hit.target == contact.pressed.Get() && TakesPress(hit);
    if (clicked) {
        _deliveringClick = true;
        Tell(contact.pressed, &PointerTarget::OnClick);
        _deliveringClick = false;
    }
    return clicked;
}

PointerTarget* Input::ScrollerOf(const Hit& hit) {
    if (hit.target == nullptr || hit.locked) {
        return nullptr;
    }
    // Climbs from the target itself, so of two nested scrollers the inner one is chosen.
    for (const SceneObject* object = &hit.target->Object(); object != nullptr; object = object->Parent()) {
        if (auto* target = object->Find<PointerTarget>(); target != nullptr && target->Scrolls()) {
            return target;
        }
    }
    return nullptr;
}

}  // namespace scrapline
