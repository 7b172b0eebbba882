/*
 * Looks a picture up by name once, on construction, and from then on only points at its entry,
 * which has to outlive the sprite.
 */
#include "platform/widgets/Sprite.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/Graphics.h"

namespace scrapline {

std::string_view SpriteInfo::Tag(std::string_view key) const {
    const auto tag = tags.find(key);
    // A tag with an empty value reads the same as a missing one; `HasTag` tells them apart.
    return tag == tags.end() ? std::string_view{} : tag->second;
}

bool SpriteInfo::HasTag(std::string_view key) const {
    return tags.contains(key);
}

Sprite::Sprite(std::string_view name) : _info(Platform().graphics.FindSprite(name)) {
    if (_info == nullptr) {
        Log::Error("There is no sprite called {}", name);
    }
}

const SpriteInfo& Sprite::Info() const {
    static const SpriteInfo none;
    return _info != nullptr ? *_info : none;
}

}  // namespace scrapline
