#pragma once

#include <vector>

#include "gameplay/player/ClothingItemCategory.h"
#include "platform/animation/Animator.h"
#include "platform/widgets/Image.h"

namespace scrapline {

// What the soldier's clips call. Any of them may be left unset.
struct SoldierEvents {
    Action chop;             // as "Shoot" and "SlowShoot" fire
    Action shootRage;        // as "Rage" fires
    Action choppingDone;     // at the end of "Shoot" and "SlowShoot"
    Action playWhooshSound;  // as he swings the gun back down in "SlowShoot"
};

// The soldier as he is seen. His animator has the states "Idle", "Shoot", "SlowShoot" and "Rage". The bools "FastChop",
// "Chainsaw" and "Rage" choose his stance and the trigger "Damage" makes him flinch, neither of which cuts a shot
// short.
struct SoldierFigure {
    Animator& animator;
    Image& gun;                 // takes any of `GunSprites`
    SceneObject& rage;          // the flames around him; starts inactive
    SceneObject& bubbleAnchor;  // just above his head; it keeps still when he moves
    std::vector<ClothingItemCategory> wardrobe;
    std::vector<Handle<SceneObject>> arms;  // the joints that turn together to point the gun
};

// He stands on the centre of `parent`, facing right.
SoldierFigure BuildSoldierFigure(SceneObject& parent, const SoldierEvents& events);

// From the weakest to the mightiest.
[[nodiscard]] std::vector<Sprite> GunSprites();

}  // namespace scrapline
