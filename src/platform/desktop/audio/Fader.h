#pragma once

#include <atomic>

namespace scrapline {

// A gain that glides between 0 and 1, since a jump would click. The game opens and closes it; the audio thread
// advances it.
class Fader {
public:
    explicit Fader(int glideFrames) : _step(1.0F / static_cast<float>(glideFrames)) {}

    // Starts to rise after the delay, unless it is closed again first.
    void Open(int delayFrames);
    void Close() { _open = false; }
    void JumpTo(bool open);

    // Moves on by so many sample frames and returns the gain there.
    float Advance(int frames);

    [[nodiscard]] bool IsOpen() const { return _open; }
    [[nodiscard]] bool IsSilent() const { return !_open && _gain == 0.0F; }

private:
    float _step;
    std::atomic<bool> _open = true;
    std::atomic<int> _delay = 0;
    std::atomic<float> _gain = 1.0F;
};

}  // namespace scrapline
