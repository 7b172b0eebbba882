/*
 * Turns a sprite's flat list of parts into a tree of joints. The constructor starts `AddParts` at
 * the root with an empty parent id, and each call goes through the whole list for the parts that
 * hang on its joint. `Find` and the index operator then search the flat list that this fills.
 */
#include "scene/kit/Rig.h"

#include <algorithm>

#include "platform/widgets/Image.h"

namespace scrapline::kit {

Rig::Rig(SceneObject& parent, std::string_view sprite) : _root(parent.AddChild("Rig")), _sprite(sprite) {
    AddParts(_root, "", Vec2{0.0F});
}

SceneObject* Rig::Find(std::string_view id) const {
    const auto part = std::ranges::find_if(_parts, [id](const Part& candidate) { return candidate.info.id == id; });
    return part != _parts.end() ? &part->joint : nullptr;
}

SceneObject& Rig::operator[](std::string_view id) const {
    if (SceneObject* joint = Find(id)) {
        return *joint;
    }
    throw std::logic_error("The rig " + Info().name + " has no part " + std::string(id));
}

// A part's picture is a sibling of the joints that hang on it, so that those can lie behind it as well as in front.
void Rig::AddParts(SceneObject& parent, std::string_view parentId, Vec2 parentJoint) {
    // Counts the skipped parts too, so the draw order is the place in the drawing's list,
    // whichever joint a part hangs on.
    int order = 0;
    for (const SpriteInfo* info : Info().parts) {
        ++order;
        if (info->parent != parentId) {
            continue;
        }
        SceneObject& joint = parent.AddChild(info->id);
        // Joints are given in the drawing's coordinates: 70 under a parent at 50 becomes 20.
        joint.position = info->joint - parentJoint;
        joint.SetDrawOrder(order);
        joint.SetActive(!info->HasTag("hidden"));
        if (!info->bounds.IsEmpty()) {
            SceneObject& picture = joint.AddChild("Picture");
            picture.position = info->bounds.Centre() - info->joint;
            picture.size = info->bounds.Size();
            picture.SetDrawOrder(order);
            picture.Add<Image>(Sprite(*info));
        }
        _parts.push_back({*info, joint});
        AddParts(joint, info->id, info->joint);
    }
}

}  // namespace scrapline::kit
