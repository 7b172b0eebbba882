#pragma once

#include <filesystem>

#include "platform/desktop/graphics/Bitmap.h"

namespace scrapline {

// Each throws `std::runtime_error` when it fails.
[[nodiscard]] Bitmap RenderSvg(const std::filesystem::path& svg, glm::ivec2 size);
void WritePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace scrapline
