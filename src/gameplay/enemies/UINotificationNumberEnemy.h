#pragma once

#include "core/events/EventSubscriptions.h"
#include "platform/engine/Component.h"

namespace scrapline {

class Animator;
class Label;

// A small counter of the kills that open the next level.
class UINotificationNumberEnemy : public Component {
public:
    void Setup(int amount);
    void Close();
    // The end of the closing clip.
    void Hide();

    Required<Animator> animator{this, "animator"};
    Required<Label> textCut{this, "textCut"};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEndStreak();
    void UpdateData();

    EventSubscriptions _events{this};
    int _amount = 0;
};

}  // namespace scrapline
