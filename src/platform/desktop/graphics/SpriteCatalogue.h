#pragma once

#include <filesystem>

#include "platform/widgets/Sprite.h"

namespace scrapline {

// The index that the art build writes: lines of fields with tabs between them.
//
//     sprite  NAME  LEFT  TOP  WIDTH  HEIGHT
//     part    RIG  ID  PARENT  JOINT_X  JOINT_Y     makes RIG#ID the rig's next part
//     slice   LEFT  TOP  RIGHT  BOTTOM              of the sprite or part above
//     tag     KEY  VALUE                            likewise
class SpriteCatalogue {
public:
    // An index that cannot be read is a logged error.
    explicit SpriteCatalogue(const std::filesystem::path& index);

    [[nodiscard]] const SpriteInfo* Find(std::string_view name) const;

private:
    SpriteInfo& Entry(std::string name);
    // Takes the entry that the line above was about, and returns the one that this line is about.
    SpriteInfo* ReadLine(std::string_view line, SpriteInfo* above);

    std::map<std::string, SpriteInfo, std::less<>> _sprites;
};

}  // namespace scrapline
