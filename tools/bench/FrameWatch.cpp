/*
 * Stands in for two SDL functions to time frames, passing each call on to the real one and sharing
 * one start time between them.
 */
#include "bench/FrameWatch.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "bench/Figures.h"

namespace {

std::optional<double> frameBegan;

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker chooses these names.
extern "C" {

int __real_SDL_PollEvent(SDL_Event* event);
void __real_SDL_RenderPresent(SDL_Renderer* renderer);

int __wrap_SDL_PollEvent(SDL_Event* event) {
    if (!frameBegan) {
        frameBegan = scrapline::figures::SteadySeconds();
    }
    return __real_SDL_PollEvent(event);
}

void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    using namespace scrapline;
    __real_SDL_RenderPresent(renderer);
    // Cleared even when nobody listens, so the next poll begins a new frame. Presenting again
    // without a poll reports nothing.
    if (const auto began = std::exchange(frameBegan, std::nullopt); began && FrameWatch::onPresented) {
        FrameWatch::onPresented(figures::SteadySeconds() - *began);
    }
}
}
// NOLINTEND(bugprone-reserved-identifier)
