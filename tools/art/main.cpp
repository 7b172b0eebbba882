// Turns one SVG file into its sprites, at single and double density, and its lines of the index.
// `SpriteCatalogue` describes and reads those lines.

#include <fstream>
#include <iostream>
#include <sstream>

#include "Drawing.h"
#include "platform/desktop/graphics/PictureFile.h"

namespace scrapline {
namespace {

// Clear units kept around a part, so that its edge is filtered when it turns.
constexpr int PartMargin = 2;

// In the drawing's units, from its top left corner.
using Area = Bitmap::Area;

Area PartArea(const Bitmap& layer) {
    const auto [first, size] = layer.ShownArea();
    if (size.x == 0) {
        return {};
    }
    // Pixels become whole units, rounded outwards. Shown pixels 11 to 20 touch units 5 to 10, so
    // the area starts at 3 and is 10 long with both margins. It can start below zero when a part
    // touches the edge.
    const glm::ivec2 corner = first / Drawing::Density - PartMargin;
    return {corner, (first + size - 1) / Drawing::Density + 1 + PartMargin - corner};
}

// Lays the parts over one another in document order, as SVG paints them. Layers and parts share
// their indices, and all layers have the same size, so both pixel walks keep step.
Bitmap Assemble(const Drawing& rig, const std::vector<Bitmap>& layers) {
    Bitmap whole(layers.front().Size());
    for (std::size_t index = 0; index < layers.size(); ++index) {
        if (rig.parts[index].tags.contains("hidden")) {
            continue;
        }
        auto below = whole.Pixels().begin();
        for (const Pixel pixel : layers[index].Pixels()) {
            if (pixel.a != 0) {
                *below = pixel.Over(*below);
            }
            ++below;
        }
    }
    return whole;
}

class Exporter {
public:
    Exporter(const std::filesystem::path& source, std::filesystem::path folder)
        : _drawing(source), _folder(std::move(folder)) {}

    void Export(const std::string& name) {
        // The name may hold folders, as in "a/b". They must exist before rendering, which puts its
        // scratch file there.
        std::filesystem::create_directories((_folder / name).parent_path());
        const std::vector<Bitmap> layers = _drawing.Render(_folder / (name + ".sheet.svg"));
        AddSprite(name, _drawing.IsRig() ? Assemble(_drawing, layers) : layers.front(), {{0, 0}, _drawing.size});
        if (_drawing.slice != decltype(_drawing.slice){}) {
            const auto [left, top, right, bottom] = _drawing.slice;
            AddLine("slice", left, top, right, bottom);
        }
        // Lines for tags and slices name no owner, so each has to come right after the sprite or
        // part that it belongs to.
        AddTags(_drawing.tags);
        for (std::size_t index = 0; index < _drawing.parts.size(); ++index) {
            AddPart(name, _drawing.parts[index], layers[index]);
        }

        // The flush brings a failed write to light while the stream can still be tested; the
        // destructor would swallow it.
        if (!(std::ofstream(_folder / (name + ".txt")) << _lines.str() << std::flush)) {
            throw std::runtime_error("cannot write to " + _folder.string());
        }
    }

private:
    template <class... Fields>
    void AddLine(const char* kind, const Fields&... fields) {
        // Puts a tab before each field and ends the line after the last. At least one field is
        // needed, or the empty fold would not compile.
        _lines << kind;
        ((_lines << '\t' << fields), ...) << '\n';
    }

    void AddTags(const Drawing::Tags& tags) {
        for (const auto& [key, value] : tags) {
            AddLine("tag", key, value);
        }
    }

    void AddSprite(const std::string& name, const Bitmap& layer, Area area) {
        Bitmap bitmap = layer.Cropped(area.corner * Drawing::Density, area.size * Drawing::Density);
        PictureFile::Save(bitmap.Halved(), _folder / (name + ".png"));
        // The halved picture has to be made first, since this gives the bitmap away.
        PictureFile::Save(std::move(bitmap), _folder / (name + "@2.png"));
        // Back to the SVG's own coordinates: with a viewBox that starts at -12, an area at 3 is
        // listed at -9.
        const glm::vec2 corner = _drawing.corner + glm::vec2{area.corner};
        AddLine("sprite", name, corner.x, corner.y, area.size.x, area.size.y);
    }

    void AddPart(const std::string& rig, const Drawing::Part& part, const Bitmap& layer) {
        // A part that shows nothing gets no picture, but its line is still written, so a marker
        // keeps its pivot and tags.
        if (const Area area = PartArea(layer); area.size.x > 0) {
            AddSprite(rig + "#" + part.id, layer, area);
        }
        AddLine("part", rig, part.id, part.parent, part.pivot.x, part.pivot.y);
        AddTags(part.tags);
    }

    Drawing _drawing;
    std::filesystem::path _folder;
    std::ostringstream _lines;
};

}  // namespace
}  // namespace scrapline

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: scrapline-art FILE.svg OUTPUT_FOLDER SPRITE_NAME\n";
        return 2;
    }
    try {
        // Reading the file happens in the constructor, so a broken drawing is also reported below
        // and ends with 1. Wrong usage ends with 2.
        scrapline::Exporter(argv[1], argv[2]).Export(argv[3]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": error: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
