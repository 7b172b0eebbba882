#pragma once

#include "core/events/EventSubscriptions.h"
#include "platform/engine/Component.h"

namespace scrapline {

class Image;

// A gauge of the time that a bought multiplier has left. It puts itself away when that has run out.
class UIMultiplierIndicator : public Component {
public:
    void Show();
    void Hide();

    Required<Image> progress{this, "progress"};

protected:
    struct Countdown {
        int secondsLeft = 0;
        int secondsBought = 0;
    };

private:
    [[nodiscard]] virtual Countdown ReadCountdown() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateData();
    Routine HideNextFrame();

    EventSubscriptions _events{this};
};

}  // namespace scrapline
