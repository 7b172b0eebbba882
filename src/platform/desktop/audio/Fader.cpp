/*
 * Moves a gain by a fixed step per frame: up when open and past the delay, otherwise down.
 */
#include "platform/desktop/audio/Fader.h"

#include <algorithm>

namespace scrapline {

void Fader::Open(int delayFrames) {
    // Opening an open fader changes nothing, so repeated calls do not restart the delay.
    if (!_open) {
        _delay = delayFrames;
        _open = true;
    }
}

void Fader::JumpTo(bool open) {
    _open = open;
    _delay = 0;
    _gain = open ? 1.0F : 0.0F;
}

float Fader::Advance(int frames) {
    const bool rising = _open && _delay <= 0;
    if (_delay > 0) {
        _delay -= frames;
    }
    const float change = _step * static_cast<float>(rising ? frames : -frames);
    _gain = std::clamp(_gain + change, 0.0F, 1.0F);
    return _gain;
}

}  // namespace scrapline
