#pragma once

#include "core/events/EventSubscriptions.h"
#include "platform/animation/Animator.h"

namespace scrapline {

// A card that slides in over the fight for a while. It announces `AD_TEASER_CLOSE` as it starts to leave.
class UITeaser : public Component {
public:
    // Plays the closing clip, which ends in `Hide`.
    virtual void CloseNoSound();
    // Goes on the next frame, without the clip.
    void CloseDirectly();
    void Hide();

    Required<Animator> animator{this, "animator"};

protected:
    void OnEnable() override;

    [[nodiscard]] bool IsClosing() const { return _closing; }

    EventSubscriptions _events{this};

private:
    void OnDisable() override;

    Routine HideNextFrame();

    bool _closing = false;
};

}  // namespace scrapline
