#include "platform/desktop/graphics/PictureFile.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

#include "platform/engine/Log.h"

namespace scrapline {
namespace {

using Picture = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* picture) { SDL_FreeSurface(picture); })>;

// Shares the bitmap's pixels.
Picture ViewOf(Bitmap& bitmap) {
    return Picture(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Pixels().data(), bitmap.Size().x, bitmap.Size().y, 32,
                                                      bitmap.Pitch(), SDL_PIXELFORMAT_BGRA32));
}

}  // namespace

std::optional<Bitmap> PictureFile::Load(const std::filesystem::path& file) {
    std::optional<Bitmap> bitmap = Take(IMG_Load(file.c_str()));
    if (!bitmap) {
        Log::Error("Cannot load {}: {}", file.string(), SDL_GetError());
    }
    return bitmap;
}

void PictureFile::Save(Bitmap bitmap, const std::filesystem::path& file) {
    bitmap.Unpremultiply();
    if (IMG_SavePNG(ViewOf(bitmap).get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

std::optional<Bitmap> PictureFile::Take(SDL_Surface* picture) {
    const Picture owned(picture);
    if (!owned) {
        return std::nullopt;
    }
    Bitmap bitmap({picture->w, picture->h});
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(picture, nullptr, ViewOf(bitmap).get(), nullptr);
    bitmap.Premultiply();
    return bitmap;
}

}  // namespace scrapline
