/*
 * Paints the engine's frame either onto an SDL renderer or into memory, in both cases through a
 * SurfacePainter and the same letterbox. The window's surface and painter are kept between frames,
 * and rebuilt when the output size changes or after ReleaseRenderer. A capture uses a surface and
 * painter of its own and leaves the window's alone.
 */
#include "platform/desktop/graphics/DesktopGraphics.h"

#include <glm/common.hpp>

#include "platform/desktop/graphics/BitmapSurface.h"
#include "platform/desktop/graphics/PictureFile.h"
#include "platform/desktop/graphics/SurfacePainter.h"
#include "platform/desktop/graphics/WindowSurface.h"

namespace scrapline {

DesktopGraphics::DesktopGraphics(const std::filesystem::path& assetFolder)
    : _artFolder(assetFolder / "art"), _catalogue(_artFolder / "index"), _font(assetFolder / "fonts/Play-Bold.ttf") {}

DesktopGraphics::~DesktopGraphics() = default;

Rect DesktopGraphics::Letterbox(Vec2 outputSize) {
    // Whole pixels keep the edges sharp, and the minimum of 1 keeps a tiny output from giving an
    // empty box.
    const Vec2 size = glm::max(glm::round(Mesh::FitInside({{0.0F, 0.0F}, outputSize}, CanvasSize).Size()), 1.0F);
    // An odd pixel left over goes to the right or the bottom: 100 in 101 starts at 0.
    const Vec2 corner = glm::floor((outputSize - size) / 2.0F);
    return {corner, corner + size};
}

void DesktopGraphics::DrawFrame(Engine& engine, SDL_Renderer* renderer) {
    const glm::ivec2 size = WindowSurface::OutputSize(renderer);
    // Only the size is compared, so a new renderer with the same output size needs ReleaseRenderer
    // first.
    if (!_window || _window->Size() != size) {
        ReleaseRenderer();
        _window = WindowSurface::For(renderer);
        _windowPainter = std::make_unique<SurfacePainter>(*_window, _artFolder, _font);
    }
    _windowPainter->PaintFrame(engine, Letterbox(size));
}

void DesktopGraphics::ReleaseRenderer() {
    // The painter was built on the surface, so it goes first.
    _windowPainter.reset();
    _window.reset();
}

Bitmap DesktopGraphics::CaptureFrame(Engine& engine) {
    BitmapSurface surface{glm::ivec2(CanvasSize)};
    SurfacePainter(surface, _artFolder, _font).PaintFrame(engine, Letterbox(CanvasSize));
    return surface.Picture();
}

void DesktopGraphics::SaveFrame(Engine& engine, const std::filesystem::path& png) {
    PictureFile::Save(CaptureFrame(engine), png);
}

}  // namespace scrapline
