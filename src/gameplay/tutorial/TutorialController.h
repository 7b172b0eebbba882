#pragma once

#include "gameplay/tutorial/TutorialStep.h"
#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

#include <string_view>

namespace scrapline {

class Label;

// The tutorial's overlay: a pointer that sits on the control to use, and a talk bubble.
class TutorialController : public Component {
public:
    // Seconds that the pointer waits for a dialog to settle.
    static constexpr double PointerDelay = 0.5;

    void Setup(const TutorialStep& step);
    void FinishStep();
    void ShowTutorial();
    void HideTutorial();

    void ShowPointer();
    void HidePointer();
    // To a world position.
    void MovePointer(Vec2 position);

    void SetBubbleDescription(std::string_view desc);
    void HideBubbleDescription();
    // Settles the layout, so that the places of controls can be read.
    void UpdatePosition(TutorialPosition position);

    // The overlay has no text of its own: a step speaks through the hint line and the bubbles.
    void SetDescription(std::string_view /*desc*/, bool /*bubbleDwarfSpeaks*/) {}
    void HideDescription() {}

    void IncTarget() { ++_curTarget; }
    void DecreaseTarget() { --_curTarget; }
    void SetTargetStep(int targetStep) { _curTarget = targetStep; }

    Required<SceneObject> pointerUI{this, "pointerUI"};
    Required<SceneObject> bubbleTalkObject{this, "bubbleTalkObject"};
    Required<Label> bubbleTalkText{this, "bubbleTalkText"};

private:
    TutorialStep _step;
    int _curTarget = 0;
};

}  // namespace scrapline
