/*
 * Keeps the scene's tree: ownership of children and components, draw order, placement and
 * activation. A subtree is built first, then marked as in play, and only then activated. A change
 * of activation updates the flags of the whole subtree before waking and notifying its components.
 * Destroying runs the same path with the object marked as doomed, then empties the handles and
 * moves the object to the engine's graveyard, so raw pointers held by running code stay valid for
 * the moment.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace scrapline {
namespace {

// Incremented before use, so the first object gets 1.
std::uint64_t lastId = 0;

}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name(std::move(name)), _parent(parent), _id(++lastId), _inOverlay(parent != nullptr && parent->_inOverlay) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::AddChild(std::string childName) {
    // A child added this way would miss EnterPlay and never become active.
    if (_inPlay) {
        throw std::logic_error(Path() + " is in play: spawn its child " + childName);
    }
    return Adopt(std::make_unique<SceneObject>(std::move(childName), this));
}

SceneObject& SceneObject::Spawn(std::string childName, const Builder& build) {
    SceneObject& child = Adopt(std::make_unique<SceneObject>(std::move(childName), this));
    try {
        build(child);
        // Under a parent that is not in play yet, the child waits and enters play along with it.
        if (_inPlay) {
            child.EnterPlay();
        }
    } catch (...) {
        // The returned owner is discarded, which frees the half-built child at once.
        Release(child);
        throw;
    }
    return child;
}

void SceneObject::Destroy() {
    // The root has no parent to release it, so it cannot be destroyed this way.
    if (_doomed || _parent == nullptr) {
        return;
    }
    // Comes before Release, so that the callbacks still find the object in its parent's list.
    Retire();
    Engine::Current()._graveyard.push_back(_parent->Release(*this));
}

void SceneObject::DestroyChildren() {
    // Works on a copy, since Destroy takes the child out of _children. If one child's callbacks
    // destroy a sibling, the sibling's own turn finds it doomed and returns.
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.push_back(child.get());
    }
    for (SceneObject* child : children) {
        child->Destroy();
    }
}

void SceneObject::KeepAcrossScenes() {
    SceneObject* top = this;
    // Stops one level below the root: for a/b/c it marks a.
    while (top->_parent != nullptr && top->_parent->_parent != nullptr) {
        top = top->_parent;
    }
    top->_kept = true;
}

std::string SceneObject::Path() const {
    const std::string above = _parent != nullptr ? _parent->Path() : "";
    // A root with an empty name adds no slash: "Menu", then "Menu/Play".
    return above.empty() ? name : above + '/' + name;
}

void SceneObject::SetActive(bool active) {
    if (active != _active) {
        _active = active;
        ApplyActivation();
    }
}

void SceneObject::SetDrawOrder(int order) {
    _drawOrder = order;
    if (_parent != nullptr) {
        _parent->_drawList.clear();
    }
}

void SceneObject::BringToFront() {
    if (_parent != nullptr && _parent->ChildrenInDrawOrder().back() != this) {
        // One above the current highest: with orders 0, 0 and 5, the first sibling gets 6.
        SetDrawOrder(_parent->ChildrenInDrawOrder().back()->_drawOrder + 1);
    }
}

const std::vector<SceneObject*>& SceneObject::ChildrenInDrawOrder() const {
    // An empty list means that it must be rebuilt. Adding or removing a child, or changing an
    // order, clears it, so the returned reference should not be held across such changes.
    if (_drawList.empty()) {
        for (const auto& child : _children) {
            _drawList.push_back(child.get());
        }
        std::ranges::stable_sort(_drawList, {}, &SceneObject::_drawOrder);
    }
    return _drawList;
}

Affine SceneObject::PosedToParent() const {
    // Offset and rotation add to the resting values, while scale multiplies them.
    return Affine::Of(AnchorInParent() + AnchoredPosition(), rotation + pose.rotation, scale * pose.scale);
}

Affine SceneObject::ToCanvas() const {
    const Affine toParent = Affine::Of(AnchorInParent() + position, rotation, scale);
    return _parent != nullptr ? _parent->ToCanvas() * toParent : toParent;
}

Vec2 SceneObject::WorldPosition() const {
    return CanvasToWorld(ToCanvas().origin);
}

void SceneObject::SetWorldPosition(Vec2 world) {
    const Affine fromCanvas = _parent != nullptr ? _parent->ToCanvas().Inverse() : Affine{};
    // Undoes ToCanvas step by step: from the canvas into the parent's space, then from there to an
    // offset from the anchor.
    position = fromCanvas.Apply(WorldToCanvas(world)) - AnchorInParent();
}

std::array<Vec2, 4> SceneObject::WorldCorners() const {
    const Affine toCanvas = ToCanvas();
    const Rect rect = LocalRect();
    const auto world = [&](Vec2 corner) { return CanvasToWorld(toCanvas.Apply(corner)); };
    // With y down, max.y is the lower edge, so the first corner is the lower left.
    return {world({rect.min.x, rect.max.y}), world(rect.min), world({rect.max.x, rect.min.y}), world(rect.max)};
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // The requirements are checked when the object enters play, and a later component would miss
    // that.
    if (_inPlay) {
        throw std::logic_error(Path() + " is in play and takes no more components");
    }
    // Set only after construction, so a component's constructor cannot reach its object yet.
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    _drawList.clear();
    return *_children.emplace_back(std::move(child));
}

// The child still knows its parent afterwards, so that its path can be logged until it is freed.
std::unique_ptr<SceneObject> SceneObject::Release(const SceneObject& child) {
    // The child must be a direct one, as the place found is used at once.
    const auto place = std::ranges::find(_children, &child, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> released = std::move(*place);
    _children.erase(place);
    _drawList.clear();
    return released;
}

Vec2 SceneObject::AnchorInParent() const {
    // Measured from the parent's pivot: in a 200 by 100 parent with a centred pivot, the top left
    // anchor lies at (-100, -50).
    return _parent != nullptr ? (anchor - _parent->pivot) * _parent->size : Vec2{0.0F};
}

void SceneObject::EnterPlay() {
    // The whole subtree is checked before anything wakes, so a check that throws leaves no
    // component awake.
    MarkInPlay();
    ApplyActivation();
}

void SceneObject::MarkInPlay() {
    _inPlay = true;
    for (const auto& component : _components) {
        component->CheckRequirements();
    }
    for (const auto& child : _children) {
        child->MarkInPlay();
    }
}

// The whole subtree reads its new state before the first callback runs.
void SceneObject::ApplyActivation() {
    const bool wasActive = _activeInHierarchy;
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    if (wasActive && !_activeInHierarchy) {
        Engine::Current()._routines.StopThoseOfInactiveObjects();
    }
    // Two passes, so that all affected components have had their chance to wake before the first
    // one follows the activation.
    for (Component* component : affected) {
        component->WakeIfActive();
    }
    for (Component* component : affected) {
        component->FollowActivation();
    }
}

void SceneObject::UpdateActiveFlags(std::vector<Component*>& affected) {
    const bool active = _inPlay && _active && !_doomed && (_parent == nullptr || _parent->_activeInHierarchy);
    // The children depend on this flag, so if it stays the same, nothing below needs a visit. A
    // child switched off by itself stays off when its parent comes back.
    if (active == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        affected.push_back(component.get());
        if (!active) {
            component->OnObjectDeactivated();
        }
    }
    for (const auto& child : _children) {
        child->UpdateActiveFlags(affected);
    }
}

void SceneObject::Retire() {
    // Set first, as it is what makes ApplyActivation turn the subtree off and keeps a later
    // SetActive from turning it on again.
    _doomed = true;
    ApplyActivation();

    std::vector<SceneObject*> objects;
    // Gathered up front, since the callbacks below may destroy descendants and so change the lists
    // of children.
    CollectSubtree(objects);
    for (SceneObject* object : objects) {
        object->_doomed = true;
        for (const auto& component : object->_components) {
            // A deactivation that is still working through the subtree may not have come this far.
            component->FollowActivation();
            component->Retire();
        }
    }
    // A separate pass, so that components can still reach one another through handles while they
    // retire.
    for (SceneObject* object : objects) {
        object->EmptyHandles();
        for (const auto& component : object->_components) {
            component->EmptyHandles();
        }
    }
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& objects) {
    objects.push_back(this);
    for (const auto& child : _children) {
        child->CollectSubtree(objects);
    }
}

}  // namespace scrapline
