#pragma once

#include <filesystem>
#include <memory>

#include "platform/desktop/graphics/FontFile.h"
#include "platform/desktop/graphics/SpriteCatalogue.h"
#include "platform/services/Graphics.h"

struct SDL_Renderer;

namespace scrapline {

class Engine;
class Surface;
class SurfacePainter;

// The pictures and the font of an asset folder, and the drawing of frames with them. Until something is drawn or
// measured, only the index of the sprites is loaded.
class DesktopGraphics final : public Graphics {
public:
    explicit DesktopGraphics(const std::filesystem::path& assetFolder);
    ~DesktopGraphics() override;

    // Where the canvas goes in an output of the given size.
    [[nodiscard]] static Rect Letterbox(Vec2 outputSize);

    [[nodiscard]] const SpriteInfo* FindSprite(std::string_view name) const override { return _catalogue.Find(name); }
    [[nodiscard]] Typeface& Font() override { return _font; }

    // Covers the renderer's whole output. Presenting it is left to the caller.
    void DrawFrame(Engine& engine, SDL_Renderer* renderer);
    // Frees the textures. Call it before the renderer is destroyed, and when its device is reset.
    void ReleaseRenderer();

    // These need no display. A file that cannot be written throws `std::runtime_error`.
    [[nodiscard]] Bitmap CaptureFrame(Engine& engine);
    void SaveFrame(Engine& engine, const std::filesystem::path& png);

private:
    std::filesystem::path _artFolder;
    SpriteCatalogue _catalogue;
    FontFile _font;
    std::unique_ptr<Surface> _window;
    std::unique_ptr<SurfacePainter> _windowPainter;
};

}  // namespace scrapline
