#include "scene/hud/SpeechBubble.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "gameplay/player/UISpeechBubble.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Dialog.h"
#include "scene/kit/Theme.h"

namespace scrapline {
namespace {

constexpr float TextWidth = 250.0F;
constexpr Vec2 Padding{20.0F, 16.0F};
constexpr Vec2 SmallestBody{110.0F, 72.0F};
constexpr float TailRise = 28.0F;
constexpr float TailMargin = 44.0F;  // from the body's side, which keeps the tail off its round corners

// The soldier's bubble stays right of the left column and the enemies' stays right of his, so both can talk at once.
constexpr float LeftLimit = 130.0F;
constexpr float Divide = 422.0F;
constexpr float RightLimit = 714.0F;
constexpr float EnemySideFrom = 300.0F;

// Wraps the body around the text and slides it along the tail until it lies in its speaker's part of the screen.
class BubbleFitter : public Component {
public:
    BubbleFitter(SceneObject& body, Label& text) : _body(body), _text(text) {}

private:
    void LateUpdate() override {
        const Affine anchor = Object().Parent()->ToCanvas();
        // A large or small speaker talks in letters of the same size.
        Object().scale = Vec2{1.0F / std::max(std::abs(anchor.yAxis.y), 0.1F)};

        _body->size = glm::max(_text->TextBounds().Size() + 2.0F * Padding, SmallestBody);
        const float half = _body->size.x / 2.0F;
        const float tip = anchor.origin.x;
        const bool enemy = tip > EnemySideFrom;
        const float centre =
            std::min(std::max(tip, (enemy ? Divide : LeftLimit) + half), (enemy ? RightLimit : Divide) - half);
        _body->position.x = std::clamp(centre - tip, TailMargin - half, half - TailMargin);
    }

    Handle<SceneObject> _body;
    Handle<Label> _text;
};

}  // namespace

UISpeechBubble& AddSpeechBubble(SceneObject& anchor) {
    SceneObject& root = kit::AddGroup(anchor, "Speech");
    root.SetActive(false);
    SceneObject& body =
        kit::AddImage(root, "Body", "ui/bubble", {.at = {0.0F, -TailRise}, .pivot = Anchor::Bottom}).Object();
    kit::AddImage(root, "Tail", "ui/bubble_tail", {.pivot = Anchor::Bottom});
    Label& text = kit::AddLabel(body, "Text", {.size = {TextWidth, 0.0F}}, kit::InkText(24.0F));
    root.Add<BubbleFitter>(body, text);

    auto& bubble = root.Add<UISpeechBubble>();
    bubble.text = text;
    bubble.animator = kit::AnimatePopUp(root, Call(bubble, &UISpeechBubble::Hide));
    return bubble;
}

}  // namespace scrapline
