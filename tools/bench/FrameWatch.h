#pragma once

#include <functional>

namespace scrapline {

// Times the frames of the game's own main loop, which knows nothing of it: the linker sends the loop's calls for events
// and for presenting through here. A frame lasts from the first of the one to the end of the other.
struct FrameWatch {
    // Gets the seconds that each frame took.
    static inline std::function<void(double)> onPresented;
};

}  // namespace scrapline
