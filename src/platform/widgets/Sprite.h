#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/Mesh.h"

namespace scrapline {

// An entry of the index that the art build writes.
struct SpriteInfo {
    // The value of a `data-` attribute, by its name without the prefix; empty when there is none.
    [[nodiscard]] std::string_view Tag(std::string_view key) const;
    [[nodiscard]] bool HasTag(std::string_view key) const;

    std::string name;
    Rect bounds;            // what it covers, in its file's coordinates; empty for a marker
    Mesh::Borders borders;  // of a nine-slice sprite
    Vec2 joint{0.0F};       // of a rig's part, in the same coordinates
    std::string id;         // of a rig's part: "head"
    std::string parent;
    std::vector<const SpriteInfo*> parts;  // of a rig, in drawing order
    std::map<std::string, std::string, std::less<>> tags;
};

// A picture, by its path under assets/art without the ending. Cheap to copy, and its texture loads when it is first
// drawn. A name that the index lacks is logged as an error and gives no sprite.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string_view name);
    explicit Sprite(const SpriteInfo& info) : _info(&info) {}

    explicit operator bool() const { return _info != nullptr; }
    bool operator==(const Sprite&) const = default;

    // An empty entry when there is no sprite.
    [[nodiscard]] const SpriteInfo& Info() const;
    [[nodiscard]] Vec2 Size() const { return Info().bounds.Size(); }

private:
    const SpriteInfo* _info = nullptr;
};

}  // namespace scrapline
