#include "platform/desktop/graphics/SpriteTextures.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/desktop/graphics/PictureFile.h"
#include "platform/engine/Log.h"

namespace scrapline {
namespace {

// The textures that the last frame did not draw may take the memory of a few surfaces, and at least this much.
constexpr std::size_t LeastSpareBytes = 16U << 20U;
constexpr std::size_t SpareSurfaces = 4;
// About a millisecond of decoding.
constexpr std::size_t LoadedBytesPerFrame = 96U << 10U;
constexpr int MostHalvings = 4;
// A texture may be enlarged this much before the next finer one is worth loading.
constexpr float Enlargement = 1.1F;

int HalvingsFor(float scale) {
    int halvings = 0;
    for (float density = 1.0F; halvings < MostHalvings && scale <= density * Enlargement; density /= 2.0F) {
        ++halvings;
    }
    return halvings;
}

std::optional<SpriteTextures::Plain> PlainMiddle(const SpriteInfo& sprite, const Bitmap& bitmap) {
    const Vec2 size = sprite.bounds.Size();
    const Rect middle{sprite.borders.topLeft / size, 1.0F - sprite.borders.bottomRight / size};
    const Vec2 pixels{bitmap.Size()};
    const glm::ivec2 from{glm::round(middle.min * pixels)};
    const glm::ivec2 to{glm::round(middle.max * pixels)};
    const std::optional<Pixel> colour = bitmap.PlainColour({from, to - from});
    return colour ? std::optional(SpriteTextures::Plain{middle, *colour}) : std::nullopt;
}

}  // namespace

const SpriteTextures::Entry& SpriteTextures::Find(const SpriteInfo& sprite, float scale, Look look, bool canWait) {
    const Key key{&sprite, HalvingsFor(scale), look};
    auto place = _entries.find(key);
    if (place == _entries.end()) {
        if (canWait && _frame > 1 && _loadedBytes > LoadedBytesPerFrame) {
            static const Entry notYet;
            return notYet;
        }
        place = _entries.emplace(key, Load(key)).first;
        _loadedBytes += place->second.bytes;
    }
    place->second.lastFrame = _frame;
    return place->second;
}

void SpriteTextures::Trim() {
    std::size_t spare = 0;
    for (const auto& [key, entry] : _entries) {
        spare += entry.lastFrame < _frame ? entry.bytes : 0;
    }
    const glm::ivec2 size = _surface.Size();
    const std::size_t allowed = std::max(LeastSpareBytes, SpareSurfaces * sizeof(Pixel) * size.x * size.y);
    while (spare > allowed) {
        // A file that could not be read keeps its entry, or it would be logged again.
        const auto oldest = std::ranges::min_element(
            _entries, {}, [this](const auto& place) { return place.second.texture ? place.second.lastFrame : _frame; });
        spare -= oldest->second.bytes;
        _entries.erase(oldest);
    }
    ++_frame;
    _loadedBytes = 0;
}

SpriteTextures::Entry SpriteTextures::Load(const Key& key) try {
    Bitmap bitmap = PictureFile::Load(_folder / (key.sprite->name + (key.halvings == 0 ? "@2.png" : ".png")));
    for (int done = 1; done < key.halvings; ++done) {
        bitmap = bitmap.Halved();
    }
    if (key.look == Look::Silhouette) {
        bitmap.Whiten();
    }
    Entry entry{.isOpaque = bitmap.IsOpaque(),
                .plain = PlainMiddle(*key.sprite, bitmap),
                .bytes = bitmap.Pixels().size_bytes()};
    entry.texture = _surface.CreateTexture(bitmap.Size());
    entry.texture->Paste(bitmap, {0, 0});
    return entry;
} catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
    return {};
}

}  // namespace scrapline
