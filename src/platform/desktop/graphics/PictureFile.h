#pragma once

#include <filesystem>
#include <optional>

#include "platform/desktop/graphics/Bitmap.h"

struct SDL_Surface;

namespace scrapline {

// Moves bitmaps in and out of PNG files and SDL's own pictures.
class PictureFile {
public:
    // A file that cannot be read is a logged error.
    [[nodiscard]] static std::optional<Bitmap> Load(const std::filesystem::path& file);
    // Throws `std::runtime_error` when the file cannot be written.
    static void Save(Bitmap bitmap, const std::filesystem::path& file);
    // Copies the picture and frees it. Null gives nothing.
    [[nodiscard]] static std::optional<Bitmap> Take(SDL_Surface* picture);
};

}  // namespace scrapline
