#pragma once

#include "platform/engine/Action.h"
#include "platform/engine/PointerTarget.h"
#include "platform/engine/SceneObject.h"

namespace scrapline {

// Slides a content rectangle up and down behind its own, which clips it. It follows drags and the wheel, and coasts
// after a flick. The content is a child that hangs from the top: anchor and pivot `Anchor::Top`.
class ScrollView : public PointerTarget {
public:
    // 1 at the top of the content and 0 at its bottom. Content that fits in the view reads 1.
    [[nodiscard]] float VerticalPosition() const;
    void SetVerticalPosition(float position);
    // The pixels of content that do not fit in the view.
    [[nodiscard]] float HiddenLength() const;

    Required<SceneObject> content{this, "content"};
    // After every change of position, by code or by the player.
    Action onScrolled;

private:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    [[nodiscard]] bool Scrolls() const override { return true; }
    void OnGrab() override;
    void OnDrag(Vec2 pixels) override;
    void OnLetGo() override;
    void OnWheel(float notchesUp) override;
    void MoveTo(float y);

    float _velocity = 0.0F;
    float _draggedThisFrame = 0.0F;
    bool _held = false;
};

}  // namespace scrapline
