/*
 * Keeps textures by sprite, detail and look, and fills gaps in two ways. `Find` either notes a key
 * in `_missing`, for `LoadMissing` to decode before the frame is gone through again, or gives it
 * to `Request`, whose thread leaves the picture in `_decoded` until `Trim` takes it in. `Decode`
 * stays away from the surface, while `Upload` needs it and runs on the caller's thread. `_mutex`
 * guards only what the decoding thread shares; the entries, `_missing` and `_requested` are used
 * without it.
 */
#include "platform/desktop/graphics/SpriteTextures.h"

#include <algorithm>
#include <atomic>
#include <glm/common.hpp>
#include <thread>

#include "platform/desktop/graphics/PictureFile.h"
#include "platform/engine/Log.h"

namespace scrapline {
namespace {

// The textures that the last frame did not draw may take the memory of a few surfaces, and at least this much.
constexpr std::size_t LeastSpareBytes = 16U << 20U;
constexpr std::size_t SpareSurfaces = 4;
constexpr int MostHalvings = 4;
// Decoded at once, which bounds the memory that they take before they are uploaded.
constexpr std::size_t DecodedTogether = 16;
constexpr unsigned MostDecoders = 4;
// A texture may be enlarged this much before the next finer one is worth loading.
constexpr float Enlargement = 1.1F;

int HalvingsFor(float scale) {
    int halvings = 0;
    for (float density = 1.0F; halvings < MostHalvings && scale <= density * Enlargement; density /= 2.0F) {
        ++halvings;
    }
    return halvings;
}

// Works in shares of the sprite, so it fits a bitmap of any detail: borders of 20 on a sprite 100
// wide leave 0.2 to 0.8, which is pixels 10 to 40 of a bitmap 50 wide.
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
    const auto place = _entries.find(key);
    if (place == _entries.end()) {
        static const Entry notYet;
        // `Trim` runs before each frame and counts it, so `_frame` is 1 during the first. There
        // even a picture that can wait is noted as missing, and the frame comes out complete.
        if (canWait && _frame > 1) {
            Request(key);
        } else if (std::ranges::find(_missing, key) == _missing.end()) {
            _missing.push_back(key);
        }
        return notYet;
    }
    place->second.lastFrame = _frame;
    return place->second;
}

void SpriteTextures::Prefetch(const SpriteInfo& sprite, float scale, Look look) {
    const Key key{&sprite, HalvingsFor(scale), look};
    if (const auto place = _entries.find(key); place != _entries.end()) {
        place->second.lastFrame = _frame;
    } else if (_frame > 1) {
        // The first frame has enough to load, and may be the only one: a screenshot's.
        Request(key);
    }
}

void SpriteTextures::Request(const Key& key) {
    // Asked for again in every frame until it comes in, but queued once.
    if (!_requested.insert(key).second) {
        return;
    }
    if (!_decoder.joinable()) {
        _decoder = std::jthread([this](const std::stop_token& stop) { DecodeRequests(stop); });
    }
    const std::scoped_lock lock(_mutex);
    _queue.push_back(key);
    _changed.notify_all();
}

void SpriteTextures::DecodeRequests(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // A stop ends the loop only when the queue is empty, because the wait returns what its
    // condition says.
    while (_changed.wait(lock, stop, [this] { return !_queue.empty(); })) {
        const Key key = _queue.front();
        _queue.pop_front();
        // Set before the lock is let go. Otherwise `Settle` could find the queue empty and return
        // while this picture is still being decoded.
        _isDecoding = true;
        lock.unlock();
        Decoded decoded = Decode(key, _folder);
        lock.lock();
        _decoded.emplace_back(key, std::move(decoded));
        _isDecoding = false;
        _changed.notify_all();
    }
}

void SpriteTextures::Settle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _queue.empty() && !_isDecoding; });
}

void SpriteTextures::Trim() {
    std::vector<std::pair<Key, Decoded>> decoded;
    {
        const std::scoped_lock lock(_mutex);
        // Swapped out so that the decoding thread need not wait for the uploads.
        decoded.swap(_decoded);
    }
    for (auto& [key, picture] : decoded) {
        _requested.erase(key);
        // One that a frame could not do without may have been loaded meanwhile.
        if (!_entries.contains(key)) {
            // Counts as drawn in the last frame, or it could be dropped below before it was ever
            // used.
            _entries.emplace(key, Upload(std::move(picture))).first->second.lastFrame = _frame;
        }
    }
    std::size_t spare = 0;
    for (const auto& [key, entry] : _entries) {
        spare += entry.lastFrame < _frame ? entry.bytes : 0;
    }
    const glm::ivec2 size = _surface.Size();
    // A surface of 1920 by 1080 with four bytes to a pixel allows 33,177,600 bytes; a small one
    // gets the 16 MiB.
    const std::size_t allowed = std::max(LeastSpareBytes, SpareSurfaces * sizeof(Pixel) * size.x * size.y);
    while (spare > allowed) {
        // A file that could not be read keeps its entry, or it would be logged again.
        const auto oldest = std::ranges::min_element(
            _entries, {}, [this](const auto& place) { return place.second.texture ? place.second.lastFrame : _frame; });
        // As long as too much is spare, some texture was not drawn in the last frame. The oldest
        // is therefore one of those, and its bytes are in the sum.
        spare -= oldest->second.bytes;
        _entries.erase(oldest);
    }
    ++_frame;
}

void SpriteTextures::LoadMissing() {
    // Those still waiting for the decoding thread are decoded here instead.
    {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_queue, [this](const Key& key) { return std::ranges::find(_missing, key) != _missing.end(); });
    }
    for (const Key& key : _missing) {
        // One that the thread is decoding right now cannot be called back. It is decoded here as
        // well, and `Trim` discards the second copy.
        _requested.erase(key);
    }
    std::vector<Decoded> decoded(std::min(_missing.size(), DecodedTogether));
    const unsigned decoders = std::clamp(std::thread::hardware_concurrency(), 1U, MostDecoders);
    // 40 keys go in rounds of 16, 16 and 8, each uploaded before the next is decoded.
    for (std::size_t first = 0; first < _missing.size(); first += decoded.size()) {
        const std::span keys = std::span(_missing).subspan(first, std::min(decoded.size(), _missing.size() - first));
        std::atomic<std::size_t> next = 0;
        const auto decodeAll = [&] {
            // The shared counter gives each index to one thread, so no two write to the same slot.
            for (std::size_t index = next++; index < keys.size(); index = next++) {
                decoded[index] = Decode(keys[index], _folder);
            }
        };
        {
            // This thread decodes too, so five keys and four decoders take three helpers. Leaving
            // the block joins them, which the uploads below rely on.
            std::vector<std::jthread> helpers;
            for (unsigned helper = 1; helper < std::min<std::size_t>(decoders, keys.size()); ++helper) {
                helpers.emplace_back(decodeAll);
            }
            decodeAll();
        }
        for (std::size_t index = 0; index < keys.size(); ++index) {
            _entries.emplace(keys[index], Upload(std::move(decoded[index])));
        }
    }
    _missing.clear();
}

SpriteTextures::Decoded SpriteTextures::Decode(const Key& key, const std::filesystem::path& folder) try {
    // With 3 halvings the plain file is loaded and halved twice.
    Bitmap bitmap = PictureFile::Load(folder / (key.sprite->name + (key.halvings == 0 ? "@2.png" : ".png")));
    for (int done = 1; done < key.halvings; ++done) {
        bitmap = bitmap.Halved();
    }
    // Comes before the entry is made, so that a plain middle gets the silhouette's colour.
    if (key.look == Look::Silhouette) {
        bitmap.Whiten();
    }
    Entry entry{.isOpaque = bitmap.IsOpaque(),
                .plain = PlainMiddle(*key.sprite, bitmap),
                .bytes = bitmap.Pixels().size_bytes()};
    return {.bitmap = std::move(bitmap), .entry = std::move(entry)};
} catch (const std::exception& error) {
    // Kept as text, since an exception must not leave the thread. `Upload` logs it and returns an
    // entry without a texture, which stops `Find` from asking again.
    return {.error = error.what()};
}

SpriteTextures::Entry SpriteTextures::Upload(Decoded decoded) {
    if (!decoded.error.empty()) {
        Log::Error("{}", decoded.error);
        return {};
    }
    decoded.entry.texture = _surface.CreateTexture(decoded.bitmap.Size());
    decoded.entry.texture->Paste(decoded.bitmap, {0, 0});
    // The entry owns its texture and cannot be copied, and a member is not moved out unless told
    // to.
    return std::move(decoded.entry);
}

}  // namespace scrapline
