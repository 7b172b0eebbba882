#include "platform/desktop/graphics/SpriteTextures.h"

#include "platform/desktop/graphics/PictureFile.h"
#include "platform/engine/Log.h"

namespace scrapline {
namespace {

constexpr std::size_t ByteBudget = 32U << 20U;
constexpr std::uint64_t FramesKeptUnused = 300;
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

const SpriteTextures::Entry& SpriteTextures::Find(const SpriteInfo& sprite, float scale, Look look) {
    const auto [place, isNew] = _entries.try_emplace({&sprite, HalvingsFor(scale), look});
    Entry& entry = place->second;
    if (isNew) {
        entry = Load(place->first);
        _bytes += entry.bytes;
    }
    entry.lastFrame = _frame;
    return entry;
}

void SpriteTextures::Trim() {
    ++_frame;
    for (auto place = _entries.begin(); place != _entries.end() && _bytes > ByteBudget;) {
        if (const Entry& entry = place->second; entry.texture && entry.lastFrame + FramesKeptUnused < _frame) {
            _bytes -= entry.bytes;
            place = _entries.erase(place);
        } else {
            ++place;
        }
    }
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
    entry.texture = _surface.CreateTexture(std::move(bitmap));
    return entry;
} catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
    return {};
}

}  // namespace scrapline
