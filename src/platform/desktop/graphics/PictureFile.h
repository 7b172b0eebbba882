#pragma once

#include <filesystem>

#include "platform/desktop/graphics/Bitmap.h"

namespace scrapline {

// Moves bitmaps in and out of PNG files. Each way throws `std::runtime_error` when it fails.
class PictureFile {
public:
    [[nodiscard]] static Bitmap Load(const std::filesystem::path& file);
    static void Save(Bitmap bitmap, const std::filesystem::path& file);
};

}  // namespace scrapline
