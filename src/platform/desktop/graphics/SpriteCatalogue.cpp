/*
 * Reads the index line by line into a map from names to sprites. The constructor hands each line
 * to `ReadLine` with the entry that the line before was about, so that slices and tags find their
 * owner. Parts are entries of their own that their rig points to, which works because a map's
 * entries stay where they are as others are added.
 */
#include "platform/desktop/graphics/SpriteCatalogue.h"

#include <charconv>
#include <fstream>

#include "platform/engine/Log.h"

namespace scrapline {
namespace {

// Hands out a line's fields in turn; past the end they are empty.
class Fields {
public:
    explicit Fields(std::string_view line) : _rest(line) {}

    std::string Text() {
        const std::string_view field = _rest.substr(0, _rest.find('\t'));
        // The last field has no tab after it, so no more than the rest may be removed.
        _rest.remove_prefix(std::min(field.size() + 1, _rest.size()));
        return std::string(field);
    }

    // Braces make the order certain: x is read before y.
    Vec2 Point() { return {Number(), Number()}; }

private:
    float Number() {
        const std::string field = Text();
        float number = 0.0F;
        // A field that does not start with a number leaves the 0.
        std::from_chars(field.data(), field.data() + field.size(), number);
        return number;
    }

    std::string_view _rest;
};

}  // namespace

SpriteCatalogue::SpriteCatalogue(const std::filesystem::path& index) {
    std::ifstream file(index);
    if (!file) {
        Log::Error("Cannot read {}", index.string());
    }
    SpriteInfo* above = nullptr;
    for (std::string line; std::getline(file, line);) {
        above = ReadLine(line, above);
    }
}

const SpriteInfo* SpriteCatalogue::Find(std::string_view name) const {
    const auto entry = _sprites.find(name);
    return entry == _sprites.end() ? nullptr : &entry->second;
}

SpriteInfo& SpriteCatalogue::Entry(std::string name) {
    // A name that comes again gets the entry it already has, with its parts and tags.
    SpriteInfo& sprite = _sprites[name];
    sprite.name = std::move(name);
    return sprite;
}

SpriteInfo* SpriteCatalogue::ReadLine(std::string_view line, SpriteInfo* above) {
    Fields fields(line);
    const std::string kind = fields.Text();
    if (kind == "sprite") {
        SpriteInfo& sprite = Entry(fields.Text());
        sprite.bounds.min = fields.Point();
        sprite.bounds.max = sprite.bounds.min + fields.Point();
        return &sprite;
    }
    if (kind == "part") {
        SpriteInfo& rig = Entry(fields.Text());
        const std::string id = fields.Text();
        // Part `arm` of rig `robot` becomes `robot#arm`. The rig's own line may come later, as
        // `Entry` makes what is not there yet.
        SpriteInfo& part = Entry(rig.name + '#' + id);
        part.id = id;
        part.parent = fields.Text();
        part.joint = fields.Point();
        rig.parts.push_back(&part);
        return &part;
    }
    if (above != nullptr && kind == "slice") {
        above->borders = {fields.Point(), fields.Point()};
    } else if (above != nullptr && kind == "tag") {
        // Read in a statement of its own, since the order in which arguments are evaluated is not
        // fixed.
        std::string key = fields.Text();
        above->tags.emplace(std::move(key), fields.Text());
    }
    return above;
}

}  // namespace scrapline
