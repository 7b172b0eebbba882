#pragma once

#include <filesystem>

#include "platform/desktop/graphics/Bitmap.h"

namespace scrapline {

// Throws `std::runtime_error` when it fails.
[[nodiscard]] Bitmap RenderSvg(const std::filesystem::path& svg, glm::ivec2 size);

}  // namespace scrapline
