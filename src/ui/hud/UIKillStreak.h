#pragma once

#include "core/events/EventSubscriptions.h"
#include "platform/engine/Component.h"

namespace scrapline {

class Animator;
class Label;

// Counts the kills made by hand towards a shower of coins that doubles the purse. Only `container` comes and goes, so
// that the widget can put itself away in answer to an event that it listens to.
class UIKillStreak : public Component {
public:
    // The kills that the next reward takes.
    [[nodiscard]] double Target() const;

    void UpdateKillStreak();
    void ClaimReward();
    void StreakEnded();
    void Hide();

    Required<Animator> animator{this, "animator"};
    Required<Label> killStreakText{this, "killStreakText"};
    Required<SceneObject> container{this, "container"};

private:
    void OnEnable() override;
    void OnDisable() override;

    EventSubscriptions _events{this};
    bool _claimed = false;
    int _maxKillStreak = 500;
};

}  // namespace scrapline
