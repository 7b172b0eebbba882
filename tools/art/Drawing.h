#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/desktop/graphics/Bitmap.h"

namespace scrapline {

// One SVG file, checked against the rules of assets/art/README.md. A broken rule throws `std::runtime_error`.
class Drawing {
public:
    using Tags = std::map<std::string, std::string>;

    struct Part {
        std::string id;
        std::string parent;
        glm::vec2 pivot{0.0F};
        Tags tags;
        pugi::xml_node group;
    };

    // Bitmaps have this many pixels to the unit.
    static constexpr int Density = 2;

    explicit Drawing(const std::filesystem::path& file);

    [[nodiscard]] bool IsRig() const { return !_root.attribute("data-rig").empty(); }

    // The whole of a plain drawing, or one bitmap of the drawing's size for each part of a rig.
    [[nodiscard]] std::vector<Bitmap> Render(const std::filesystem::path& scratchFile) const;

    glm::vec2 corner{0.0F};
    glm::ivec2 size{0};
    std::array<float, 4> slice{};
    Tags tags;
    std::vector<Part> parts;

private:
    void ReadFrame();
    void ReadParts();
    void CheckFamilies() const;
    void AddCell(pugi::xml_node sheet, pugi::xml_node content, glm::ivec2 at) const;

    pugi::xml_document _document;
    pugi::xml_node _root;
};

}  // namespace scrapline
