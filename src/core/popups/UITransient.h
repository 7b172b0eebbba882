#pragma once

#include "platform/animation/AnimatorId.h"
#include "platform/engine/Component.h"

namespace scrapline {

class Animator;

// Something that pops up beside the fight and leaves again with a clip that ends in `Hide`. Hiding its parent rewinds
// that clip, so it remembers that it was leaving and does not come back with the parent.
class UITransient : public Component {
public:
    void Close();
    virtual void Hide();

    Required<Animator> animator{this, "animator"};

protected:
    void OnEnable() override;

    // Also calls it back when it is on its way out.
    void Appear();
    void Leave(AnimatorId trigger);
    [[nodiscard]] bool IsLeaving() const { return _leaving; }

private:
    bool _leaving = false;
};

}  // namespace scrapline
