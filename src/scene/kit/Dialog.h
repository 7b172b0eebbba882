#pragma once

#include "core/popups/UIPopup.h"
#include "platform/animation/Animator.h"
#include "scene/kit/Controls.h"

namespace scrapline::kit {

struct DialogLook {
    Vec2 size{620.0F, 640.0F};  // of the panel
    Vec2 at{0.0F};              // the panel's centre, from the canvas's
    Tone tone = Tone::Blue;     // of the title plate
    std::string title;          // a translation key; without one the title is the component's to write
    bool closeButton = true;
    float shade = 0.66F;       // how much the scene behind is dimmed; it stops presses even at 0
    bool slides = false;       // up from the bottom edge, in place of popping in
    float lateArrival = 0.0F;  // when content that arrives late (see ArriveLate) is in: the opening lasts until then
    Action onOpening;          // as the opening clip starts
    Action onClosed;           // at the end of the closing clip, just before `Hide`
};

// The title plate straddles the panel's top edge. Content starts this far below that edge.
inline constexpr float DialogHeaderRoom = 60.0F;

struct DialogParts {
    SceneObject& root;   // covers the canvas, holds the dialog's component and starts inactive
    SceneObject& panel;  // content goes here
    Label& title;
    Button* closeButton;  // null unless the look has one
    Animator& animator;   // with the states "Opening" and "Closing"
};

template <class Popup>
struct Dialog : DialogParts {
    Popup& popup;
};

// On the top right corner.
Button& AddCloseButton(SceneObject& panel, UIPopup& popup);

DialogParts DressDialog(UIPopup& popup, const DialogLook& look);

// A shade, a panel with a title plate and a close button, and the clips that open and close them.
template <std::derived_from<UIPopup> Popup>
Dialog<Popup> AddDialog(SceneObject& parent, std::string name, const DialogLook& look) {
    auto& popup = AddLayer(parent, std::move(name)).Add<Popup>();
    return {DressDialog(popup, look), popup};
}

// For a dialog of another shape: gives its root, which covers the canvas, the two clips with their events and the
// lock while closing, makes it stop presses and leaves it inactive.
Animator& AnimateDialog(UIPopup& popup, Clip opening, Clip closing);

// The kit's way in and out, for anything that pops up. The way out takes no presses. The way in may last longer than
// the pop, to end when something else does.
[[nodiscard]] Clip PopIn(SceneObject& object, float lasting = 0.0F);
[[nodiscard]] Clip PopOut(SceneObject& object);

// Gives an object an animator that pops it in whenever it is activated and, on the trigger "Close", pops it out and
// then runs the action, which should deactivate it. The states are "Opening" and "Closing".
Animator& AnimatePopUp(SceneObject& object, Action onClosed);

}  // namespace scrapline::kit
