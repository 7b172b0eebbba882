/*
 * Loads an SVG, holds it to rules about its size, slice borders and parts, and draws it into
 * bitmaps. Construction settles the size first, then the tags, and for a rig the parts in document
 * order; the family check and the rendered bitmaps go by the same indices. Rendering works on a
 * copy, where the groups of the parts move into the cells of one sheet, which is drawn once and
 * cut up again. The nodes that the class keeps are handles into its own document.
 */
#include "Drawing.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Pictures.h"

namespace scrapline {
namespace {

constexpr float LargestSide = 4096.0F;

void Require(bool holds, const std::string& complaint) {
    if (!holds) {
        throw std::runtime_error(complaint);
    }
}

// An attribute that is absent gives zeros.
template <std::size_t Count>
std::array<float, Count> Numbers(pugi::xml_node node, const char* name) {
    std::array<float, Count> numbers{};
    if (const pugi::xml_attribute attribute = node.attribute(name)) {
        std::string text = attribute.value();
        std::ranges::replace(text, ',', ' ');
        std::istringstream stream(text);
        for (float& number : numbers) {
            stream >> number;
        }
        // One check after the loop will do, as a failed read makes the later ones fail too.
        // Reaching the end of the text with the last number is no failure.
        Require(!stream.fail(), std::string(name) + " needs " + std::to_string(Count) + " numbers");
    }
    return numbers;
}

// Keys lose the prefix, so "data-hidden" becomes "hidden". The reserved names are left out because
// other code here reads them.
Drawing::Tags TagsOf(pugi::xml_node node) {
    constexpr std::string_view Prefix = "data-";
    static const std::set<std::string_view> reserved{"data-rig", "data-slice", "data-pivot", "data-parent"};
    Drawing::Tags tags;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with(Prefix) && !reserved.contains(name)) {
            tags.emplace(name.substr(Prefix.size()), attribute.value());
        }
    }
    return tags;
}

bool IsShape(pugi::xml_node node) {
    static const std::set<std::string_view> shapes{"g",    "path",    "rect",     "circle", "ellipse",
                                                   "line", "polygon", "polyline", "use",    "svg"};
    return shapes.contains(node.name());
}

void Set(pugi::xml_node node, const char* name, const std::string& value) {
    // pugixml appends without looking for a namesake, so the old attribute has to go first or the
    // element would carry two.
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

void SetFrame(pugi::xml_node svg, glm::vec2 corner, glm::ivec2 size) {
    const std::string width = std::to_string(size.x);
    const std::string height = std::to_string(size.y);
    Set(svg, "width", width);
    Set(svg, "height", height);
    Set(svg, "viewBox", std::to_string(corner.x) + " " + std::to_string(corner.y) + " " + width + " " + height);
}

}  // namespace

Drawing::Drawing(const std::filesystem::path& file) {
    const pugi::xml_parse_result result = _document.load_file(file.c_str());
    Require(result, std::string(result.description()) + " at byte " + std::to_string(result.offset));
    _root = _document.child("svg");
    Require(!_root.empty(), "there is no <svg> element");

    ReadFrame();
    tags = TagsOf(_root);
    // An empty data-rig="" is enough, since pugixml's empty() asks whether the attribute is there,
    // not what it holds.
    if (IsRig()) {
        ReadParts();
        CheckFamilies();
    }
}

void Drawing::ReadFrame() {
    const glm::vec2 extent{_root.attribute("width").as_float(), _root.attribute("height").as_float()};
    Require(extent.x >= 1.0F && extent.y >= 1.0F && extent.x <= LargestSide && extent.y <= LargestSide,
            "width and height must be between 1 and 4096");
    const auto [left, top, width, height] = Numbers<4>(_root, "viewBox");
    Require(_root.attribute("viewBox").empty() || extent == glm::vec2{width, height},
            "viewBox differs from width and height");
    corner = {left, top};
    // Rounded up so that the bitmap covers a fractional drawing: 23.5 units become 24.
    size = {std::ceil(extent.x), std::ceil(extent.y)};

    slice = Numbers<4>(_root, "data-slice");
    // The order is left, top, right, bottom. At a width of 24, borders of 10 and 14 just fit, and
    // 10 and 15 do not.
    Require(std::ranges::min(slice) >= 0.0F && slice[0] + slice[2] <= extent.x && slice[1] + slice[3] <= extent.y,
            "the borders of data-slice do not fit");
}

void Drawing::ReadParts() {
    for (const pugi::xml_node node : _root.children()) {
        if (!IsShape(node)) {
            continue;
        }
        const std::string id = node.attribute("id").value();
        Require(node.name() == std::string_view("g") && !id.empty(), "every shape of a rig belongs in a <g id>");
        Require(std::ranges::find(parts, id, &Part::id) == parts.end(), "two parts are called " + id);
        const auto [x, y] = Numbers<2>(node, "data-pivot");
        parts.push_back({id, node.attribute("data-parent").value(), {x, y}, TagsOf(node), node});
    }
    Require(!parts.empty(), "a rig needs a part");
}

// Walks from each part up to its root and enters the part's index in the family of everything it
// passes, itself included.
void Drawing::CheckFamilies() const {
    std::map<std::string, std::vector<std::size_t>> families;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        std::size_t depth = 0;
        for (std::string id = parts[index].id; !id.empty();) {
            const auto ancestor = std::ranges::find(parts, id, &Part::id);
            Require(ancestor != parts.end(), "there is no part called " + id);
            // A walk without repeats passes each part once at most. With two parts that name each
            // other as parent, the third step throws, where the walk would otherwise never end.
            Require(++depth <= parts.size(), id + " hangs on itself");
            families[id].push_back(index);
            id = ancestor->parent;
        }
    }
    for (const auto& [id, members] : families) {
        // Indices were added in rising order, so a family without gaps spans exactly as many as it
        // has. Members 1 and 3 span three places but are two, which throws.
        Require(members.back() - members.front() + 1 == members.size(),
                id + " and the parts that hang on it must follow one another");
    }
}

// Starting the renderer costs more than most drawings do, so all parts go side by side on one sheet.
std::vector<Bitmap> Drawing::Render(const std::filesystem::path& scratchFile) const {
    pugi::xml_document copy;
    pugi::xml_node sheet = copy.append_copy(_root);
    const auto drawn = std::ranges::count_if(parts, [](const Part& part) { return !part.group.first_child().empty(); });
    const int cells = std::max(static_cast<int>(drawn), 1);
    // The root is rounded down and the rows are rounded up, so there is room for all: 7 cells give
    // 2 columns and 4 rows.
    const int columns = static_cast<int>(std::sqrt(cells));
    const glm::ivec2 sheetSize = size * glm::ivec2{columns, (cells + columns - 1) / columns};

    // Markers are cut from outside the sheet, where everything is clear.
    std::vector<glm::ivec2> places(std::max<std::size_t>(parts.size(), 1), IsRig() ? -size : glm::ivec2{0});
    int cell = 0;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        // Ids are unique among the sheet's direct children, and groups already moved lie a level
        // deeper. Whatever is not a part, such as <defs>, stays in the sheet for all cells to
        // refer to.
        const pugi::xml_node group = sheet.find_child_by_attribute("g", "id", parts[index].id.c_str());
        if (!group.first_child().empty()) {
            places[index] = size * glm::ivec2{cell % columns, cell / columns};
            AddCell(sheet, group, places[index]);
            ++cell;
        }
    }
    // The cells of a rig apply the corner themselves, so their sheet starts at zero. A plain
    // drawing has no cells and needs it here.
    SetFrame(sheet, IsRig() ? glm::vec2{0.0F} : corner, sheetSize);

    Require(copy.save_file(scratchFile.c_str(), "", pugi::format_raw), "cannot write " + scratchFile.string());
    const Bitmap rendered = RenderSvg(scratchFile, sheetSize * Density);
    std::filesystem::remove(scratchFile);

    std::vector<Bitmap> bitmaps;
    bitmaps.reserve(places.size());
    for (const glm::ivec2 place : places) {
        bitmaps.push_back(rendered.Cropped(place * Density, size * Density));
    }
    return bitmaps;
}

// The nested <svg> has its own viewBox and clips what leaves it, so a part cannot spill into its
// neighbour's cell. The content must belong to the sheet's document, as pugixml does not move
// nodes between documents.
void Drawing::AddCell(pugi::xml_node sheet, pugi::xml_node content, glm::ivec2 at) const {
    pugi::xml_node cell = sheet.append_child("svg");
    Set(cell, "x", std::to_string(at.x));
    Set(cell, "y", std::to_string(at.y));
    SetFrame(cell, corner, size);
    cell.append_move(content);
}

}  // namespace scrapline
