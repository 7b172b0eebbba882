#pragma once

#include <string_view>

#include "platform/text/Typeface.h"
#include "platform/widgets/Sprite.h"

namespace scrapline {

// What is known of the game's pictures and its font without drawing them.
class Graphics {
public:
    virtual ~Graphics() = default;

    // Null when there is no such sprite.
    [[nodiscard]] virtual const SpriteInfo* FindSprite(std::string_view name) const = 0;
    [[nodiscard]] virtual Typeface& Font() = 0;
};

}  // namespace scrapline
