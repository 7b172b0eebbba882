/*
 * Hands the audio service the event's name and the source object's id.
 */
#include "core/audio/SoundEvent.h"

#include "platform/engine/Engine.h"
#include "platform/services/Audio.h"

namespace scrapline {

void SoundEvent::Post(const Component& source) const {
    Platform().audio.Post(name, source.Object().Id());
}

}  // namespace scrapline
