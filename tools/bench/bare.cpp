// The yardstick: a window of the game's size that is cleared, and nothing else.

#include <SDL.h>

#include "bench/Figures.h"

int main() {
    using namespace scrapline::figures;
    constexpr int width = 720;
    constexpr int height = 1280;
    constexpr int timedFrames = 60;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The window is attempted only when SDL_Init has succeeded, and both calls return 0 for
    // success.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(width, height, 0, &window, &renderer) != 0) {
        fmt::print(stderr, "Cannot open a window: {}\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    const auto drawFrame = [renderer] {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    };

    // Drawn before the clock starts, so what the first frame costs extra stays out of the average.
    drawFrame();
    Report("ready_at", UnixSeconds());
    const double start = SteadySeconds();
    for (int frame = 0; frame < timedFrames; ++frame) {
        drawFrame();
    }
    // Sixty frames in 1.2 seconds would give 1.2 * 1000 / 60 = 20 ms.
    Report("frame_ms", (SteadySeconds() - start) * 1e3 / timedFrames);
    Report("peak_mib", PeakMebibytes());
    SDL_Quit();
}
