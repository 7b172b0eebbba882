/*
 * Works out what an object inherits on its way down from the root. `OfChild` folds one object into
 * its parent's state; `Of` climbs to the root and folds back down, while `VisitVisible` carries
 * the state along through a whole tree, so both agree.
 */
#include "platform/engine/Graphic.h"

namespace scrapline {
namespace {

void Visit(SceneObject& object, const DrawState& parentState, const Visitor& visit) {
    // An object without a state cuts off its whole subtree.
    if (const auto state = parentState.OfChild(object)) {
        visit(object, *state);
        for (SceneObject* child : object.ChildrenInDrawOrder()) {
            Visit(*child, *state, visit);
        }
    }
}

}  // namespace

std::optional<DrawState> DrawState::Of(const SceneObject& object) {
    const auto parentState = object.Parent() != nullptr ? Of(*object.Parent()) : DrawState{};
    return parentState ? parentState->OfChild(object) : std::nullopt;
}

std::optional<DrawState> DrawState::OfChild(const SceneObject& child) const {
    const Pose& pose = child.pose;
    const bool hidden =
        pose.visibility == Pose::Visibility::AsAtRest ? child.hidden : pose.visibility == Pose::Visibility::Hidden;
    if (hidden || !child.IsActiveInHierarchy()) {
        return std::nullopt;
    }
    // Tints multiply, so half-transparent inside half-transparent gives an alpha of 0.25, whereas
    // the strongest flash wins.
    DrawState state{transform * child.PosedToParent(), clip, tint * child.tint * pose.tint, std::max(flash, pose.flash),
                    locked || child.locked || pose.locked};
    if (child.clipsChildren) {
        state.clip = clip.Intersection(state.transform.Apply(child.LocalRect()));
    }
    return state;
}

void VisitVisible(SceneObject& root, const Visitor& visit) {
    Visit(root, DrawState{}, visit);
}

}  // namespace scrapline
