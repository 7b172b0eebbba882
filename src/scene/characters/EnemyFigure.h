#pragma once

#include "data/GameData.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Action.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Sprite.h"

namespace scrapline {

// An enemy as the player sees it: a rig on its shadow, facing left, and the animator that moves it. It arrives each
// time it is activated, and answers the triggers `Attack`, `Hit` and `Destroyed`.
struct EnemyFigure {
    // There is a drawing for each id below this.
    static constexpr int Count = EnemyTemplateCount;
    // The looping state that the first layer begins in.
    static constexpr AnimatorId IdleState = "Idle";

    Animator& animator;
    SceneObject& bubbleAnchor;  // just above the head; it does not move with the clips
    const SpriteInfo& drawing;  // measured from its feet
};

// The figure stands on the centre of `parent`. `onStrike` runs as an attack lands, `onFallen` once it has died away.
EnemyFigure BuildEnemyFigure(SceneObject& parent, int id, Action onStrike, Action onFallen);

// A burst of smoke and debris, over in a second, around a figure that stands on the copy's position.
[[nodiscard]] Template<SceneObject> EnemyDeathEffect(int id);

// A round portrait, 100 pixels across.
[[nodiscard]] Sprite EnemyIcon(int id);

}  // namespace scrapline
