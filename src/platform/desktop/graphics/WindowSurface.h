#pragma once

#include "platform/desktop/graphics/Surface.h"

struct SDL_Renderer;

namespace scrapline {

// Makes the surface that draws with a window's renderer. Once its size differs from the output's, it is of no
// more use.
class WindowSurface {
public:
    [[nodiscard]] static std::unique_ptr<Surface> For(SDL_Renderer* renderer);
    [[nodiscard]] static glm::ivec2 OutputSize(SDL_Renderer* renderer);
};

}  // namespace scrapline
