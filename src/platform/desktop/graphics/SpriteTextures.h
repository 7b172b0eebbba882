#pragma once

#include <compare>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "platform/desktop/graphics/Surface.h"
#include "platform/widgets/Sprite.h"

namespace scrapline {

// The sprites' textures on one surface. Each is loaded when it is first drawn, in the detail that it is seen in, and
// dropped again when enough others have gone out of sight after it. Those that a frame cannot do without are only
// noted while it is gone through, and then decoded together on several threads: the frame is gone through again
// once they are in. The others, and those that will soon be wanted, are decoded on a thread of their own and come in
// between frames.
class SpriteTextures {
public:
    enum class Look { Natural, Silhouette };

    // A part of a sprite that has a single colour, from 0 to 1 across the sprite.
    struct Plain {
        Rect source;
        Pixel colour;
    };

    struct Entry {
        // Null when the file could not be read, which is logged once.
        std::unique_ptr<Texture> texture;
        bool isOpaque = false;
        // What lies inside the borders, if that is plain.
        std::optional<Plain> plain;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };

    SpriteTextures(Surface& surface, std::filesystem::path folder) : _surface(surface), _folder(std::move(folder)) {}

    // `scale` is the surface's pixels to one of the sprite's.
    // One that can wait has no texture until it has been decoded, unless this is the first frame. One that cannot has
    // none until `LoadMissing`.
    [[nodiscard]] const Entry& Find(const SpriteInfo& sprite, float scale, Look look, bool canWait);
    // For one that is not drawn yet but soon may be: it is decoded if need be, unless this is the first frame, and kept
    // as if it had been drawn.
    void Prefetch(const SpriteInfo& sprite, float scale, Look look);
    // Whether the frame found a texture missing that it cannot do without.
    [[nodiscard]] bool IsAnyMissing() const { return !_missing.empty(); }
    void LoadMissing();
    // Takes in what has been decoded since. Call it between frames.
    void Trim();
    // Waits until all that has been asked for is decoded; the next `Trim` takes it in.
    void Settle();
    // Whether anything that has been asked for has not come in yet.
    [[nodiscard]] bool IsAnyRequested() const { return !_requested.empty(); }

private:
    struct Key {
        auto operator<=>(const Key&) const = default;

        const SpriteInfo* sprite;
        int halvings;  // of the double density
        Look look;
    };

    // What can be done away from the surface, on any thread.
    struct Decoded {
        Bitmap bitmap;
        Entry entry;
        std::string error;
    };

    [[nodiscard]] static Decoded Decode(const Key& key, const std::filesystem::path& folder);
    [[nodiscard]] Entry Upload(Decoded decoded);
    void Request(const Key& key);
    void DecodeRequests(const std::stop_token& stop);

    Surface& _surface;
    std::filesystem::path _folder;
    std::map<Key, Entry> _entries;
    std::vector<Key> _missing;
    std::set<Key> _requested;  // and not yet taken in
    std::uint64_t _frame = 0;

    // Shared with the decoding thread.
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Key> _queue;
    std::vector<std::pair<Key, Decoded>> _decoded;
    bool _isDecoding = false;
    std::jthread _decoder;  // started last
};

}  // namespace scrapline
