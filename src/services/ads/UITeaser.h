#pragma once

#include "core/events/EventSubscriptions.h"
#include "core/popups/UITransient.h"

namespace scrapline {

// A card that slides in over the fight for a while. It announces `AD_TEASER_CLOSE` as it starts to leave.
class UITeaser : public UITransient {
public:
    virtual void CloseNoSound();
    // Goes on the next frame, without waiting for the clip.
    void CloseDirectly();

protected:
    void OnEnable() override;

    EventSubscriptions _events{this};

private:
    void OnDisable() override;

    Routine HideNextFrame();
};

}  // namespace scrapline
