/*
 * Gives animator states and parameters one constant each, built at compile time from a name, so
 * that code passes an `AnimatorId` instead of spelling out a string at each use. In every entry
 * the constant and its string are the same word. The struct holds no changing state and has no
 * methods of its own: callers read the static members directly, as `UITransient::Close` does when
 * it hands `Close` to `Leave`.
 */
#pragma once

#include "platform/animation/AnimatorId.h"

namespace scrapline {

// The animator states and parameters that code and clips agree on.
struct AnimationHash {
    static constexpr AnimatorId IsActive{"IsActive"};
    static constexpr AnimatorId Active{"Active"};
    // `UITransient` sets this as a trigger, so an animator used there has to react to it with a
    // clip that ends in a call to `UITransient::Hide`.
    static constexpr AnimatorId Close{"Close"};
    static constexpr AnimatorId Hide{"Hide"};
    static constexpr AnimatorId Reset{"Reset"};
    static constexpr AnimatorId Ready{"Ready"};
    static constexpr AnimatorId Complete{"Complete"};
    static constexpr AnimatorId Completed{"Completed"};
    static constexpr AnimatorId Pressed{"Pressed"};
    static constexpr AnimatorId Locked{"Locked"};
    static constexpr AnimatorId Disabled{"Disabled"};
    static constexpr AnimatorId Hover{"Hover"};
    static constexpr AnimatorId Scout{"Scout"};
    static constexpr AnimatorId Normal{"Normal"};
    static constexpr AnimatorId Change{"Change"};
    static constexpr AnimatorId Upgrade{"Upgrade"};
    static constexpr AnimatorId Hold{"Hold"};
    static constexpr AnimatorId Tap{"Tap"};
    static constexpr AnimatorId Chop{"Chop"};
    static constexpr AnimatorId Shoot{"Shoot"};
    static constexpr AnimatorId SlowShoot{"SlowShoot"};
    static constexpr AnimatorId FastChop{"FastChop"};
    static constexpr AnimatorId FastChop2{"FastChop2"};
    static constexpr AnimatorId Chainsaw{"Chainsaw"};
    static constexpr AnimatorId SlowChop{"SlowChop"};
    static constexpr AnimatorId Random{"Random"};
    static constexpr AnimatorId ClickingSpeed{"ClickingSpeed"};
    static constexpr AnimatorId Hit{"Hit"};
    static constexpr AnimatorId Attack{"Attack"};
    static constexpr AnimatorId Destroyed{"Destroyed"};
    static constexpr AnimatorId Destroy_Blend{"Destroy_Blend"};
    static constexpr AnimatorId Hit_Blend{"Hit_Blend"};
    static constexpr AnimatorId Damage{"Damage"};
    static constexpr AnimatorId Rage{"Rage"};
};

}  // namespace scrapline
