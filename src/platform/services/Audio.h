#pragma once

#include <cstdint>
#include <string_view>

namespace scrapline {

// The game's sound. Callers only name events; what an event does (play, loop, stop, mute a bus) is data.
class Audio {
public:
    virtual ~Audio() = default;

    // The emitter is the id of the scene object that makes the sound. An event that stops a loop reaches only the
    // loop that was started on the same emitter.
    virtual void Post(std::string_view event, std::uint64_t emitter) = 0;

    // Ends every sound, the music too. Muted buses stay muted.
    virtual void StopAll() = 0;
};

}  // namespace scrapline
