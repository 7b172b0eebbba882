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
    // For a dialog that may come up by itself while the player is tapping at the fight. Unless a click opened it, it
    // takes no press that begins before it is fully on show or in the moment after, which a player needs to see it
    // and stop tapping.
    bool comesUnasked = false;

protected:
    void Awake() override;

private:
    void HoldOffPresses();
    void TakePresses();
    Routine TakePressesLater();

    RoutineHandle _holdingOff;
    bool _heldOff = false;
    bool _onShow = false;  // the opening clip has ended
    bool _open = false;
    bool _closing = false;
    bool _triggerCloseEvent = true;
};

}  // namespace scrapline
