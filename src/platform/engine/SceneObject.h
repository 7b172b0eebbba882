#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

namespace scrapline {

// Points of a rectangle, as shares of its size, for anchors and pivots.
struct Anchor {
    static constexpr Vec2 TopLeft{0.0F, 0.0F};
    static constexpr Vec2 Top{0.5F, 0.0F};
    static constexpr Vec2 TopRight{1.0F, 0.0F};
    static constexpr Vec2 Left{0.0F, 0.5F};
    static constexpr Vec2 Centre{0.5F, 0.5F};
    static constexpr Vec2 Right{1.0F, 0.5F};
    static constexpr Vec2 BottomLeft{0.0F, 1.0F};
    static constexpr Vec2 Bottom{0.5F, 1.0F};
    static constexpr Vec2 BottomRight{1.0F, 1.0F};
};

// What animation lays over an object's resting placement and look. Rules and layout never write here, so they and the
// clips cannot undo one another.
struct Pose {
    enum class Visibility : std::uint8_t { AsAtRest, Shown, Hidden };

    Vec2 offset{0.0F};
    Vec2 scale{1.0F};
    float rotation = 0.0F;
    Color tint;
    float flash = 0.0F;
    Visibility visibility = Visibility::AsAtRest;
    bool locked = false;
};

// A named node of the scene's tree: a rectangle placed in its parent's, with components and children.
class SceneObject final : public Tracked {
public:
    using Builder = std::function<void(SceneObject&)>;

    SceneObject(std::string name, SceneObject* parent);
    ~SceneObject();

    // For builders. An object that is already in play takes new children only through `Spawn`.
    SceneObject& AddChild(std::string childName);
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // Builds a new child whole, checks its wiring and only then wakes it.
    SceneObject& Spawn(std::string childName, const Builder& build);

    // Disables the subtree and empties its handles at once. The memory stays until the end of the frame.
    void Destroy();
    void DestroyChildren();
    // Lets this object's top-level ancestor outlive the scene.
    void KeepAcrossScenes();

    template <class T>
    [[nodiscard]] T* Find() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    [[nodiscard]] SceneObject* Parent() const { return _parent; }
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // The names from the top level down, joined by slashes.
    [[nodiscard]] std::string Path() const;
    [[nodiscard]] std::uint64_t Id() const { return _id; }
    [[nodiscard]] bool IsInOverlay() const { return _inOverlay; }

    void SetActive(bool active);
    // The object's own switch, whatever its parents'.
    [[nodiscard]] bool IsActive() const { return _active; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    // Siblings are drawn from the lowest order up, and in tree order among equals. The last drawn is on top.
    void SetDrawOrder(int order);
    void BringToFront();
    [[nodiscard]] const std::vector<SceneObject*>& ChildrenInDrawOrder() const;

    // The object's rectangle in its own space, whose origin is the pivot.
    [[nodiscard]] Rect LocalRect() const { return {-pivot * size, (1.0F - pivot) * size}; }
    // The offset from the anchor as it shows now, animation included.
    [[nodiscard]] Vec2 AnchoredPosition() const { return position + pose.offset; }
    [[nodiscard]] Affine PosedToParent() const;

    // These go by the resting placement, so a dialog's pop or the camera's move does not change them.
    [[nodiscard]] Affine ToCanvas() const;
    [[nodiscard]] Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);
    // Lower left, upper left, upper right, lower right.
    [[nodiscard]] std::array<Vec2, 4> WorldCorners() const;

    std::string name;
    // From the anchor, a point of the parent's rectangle, to the pivot, a point of this one. In pixels, y down.
    Vec2 position{0.0F};
    Vec2 size{0.0F};
    Vec2 anchor = Anchor::Centre;
    Vec2 pivot = Anchor::Centre;
    Vec2 scale{1.0F};
    float rotation = 0.0F;  // degrees, clockwise
    Color tint;             // multiplies the whole subtree
    bool hidden = false;    // still active, but neither drawn nor pressed unless a clip shows it
    bool locked = false;    // the subtree still stops presses, but its controls take none
    bool clipsChildren = false;
    Pose pose;

private:
    friend class Engine;

    Component& Attach(std::unique_ptr<Component> component);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Release(const SceneObject& child);
    [[nodiscard]] Vec2 AnchorInParent() const;

    void EnterPlay();
    void MarkInPlay();
    void ApplyActivation();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    void Retire();
    void CollectSubtree(std::vector<SceneObject*>& objects);

    SceneObject* _parent;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::vector<SceneObject*> _drawList;
    std::uint64_t _id;
    int _drawOrder = 0;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _inPlay = false;
    bool _doomed = false;
    bool _kept = false;
    bool _inOverlay = false;
};

}  // namespace scrapline
