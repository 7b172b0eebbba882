#pragma once

#include "platform/animation/Animator.h"

namespace scrapline {

// The base of every dialog. Activating it plays its opening clip, which ends in `Shown`; `Close` plays the closing
// clip, which ends in `Hide`. It counts as open from `Show` to `Hide`.
class UIPopup : public Component {
public:
    virtual void Show();
    virtual void Shown();
    virtual void PlayOpenSound();
    virtual void Hide();
    virtual void Close();
    virtual void PlayCloseSound();

    [[nodiscard]] bool IsOpen() const { return _open; }

    // When the scene leaves it unset, the animator on the same object serves.
    Handle<Animator> _animator;

protected:
    void Awake() override;

private:
    bool _open = false;
    bool _closing = false;
    bool _triggerCloseEvent = true;
};

}  // namespace scrapline
