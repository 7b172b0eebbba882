#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"

namespace scrapline::kit {

// The objects of a drawing that is cut into parts: one for each joint, named after its part, under that of the part it
// hangs on.
class Rig {
public:
    struct Part {
        const SpriteInfo& info;
        SceneObject& joint;
    };

    // The drawing's origin lands on the centre of `parent`. Parts that are tagged hidden start inactive.
    Rig(SceneObject& parent, std::string_view sprite);

    [[nodiscard]] SceneObject& Root() const { return _root; }
    [[nodiscard]] const SpriteInfo& Info() const { return _sprite.Info(); }
    [[nodiscard]] const std::vector<Part>& Parts() const { return _parts; }
    // Null when the rig has no such part.
    [[nodiscard]] SceneObject* Find(std::string_view id) const;
    // Throws when it has none.
    [[nodiscard]] SceneObject& operator[](std::string_view id) const;

private:
    void AddParts(SceneObject& parent, std::string_view parentId, Vec2 parentJoint);

    SceneObject& _root;
    Sprite _sprite;
    std::vector<Part> _parts;
};

}  // namespace scrapline::kit
