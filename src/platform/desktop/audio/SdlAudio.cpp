#include "platform/desktop/audio/SdlAudio.h"

#include "platform/desktop/audio/Mixer.h"

namespace scrapline {

SdlAudio::SdlAudio(const std::filesystem::path& assetFolder) : _bank(assetFolder), _mixer(Mixer::Open()) {}

SdlAudio::~SdlAudio() = default;

void SdlAudio::Post(std::string_view event, std::uint64_t emitter) {
    const SoundEvent* found = _bank.Find(event);
    if (found == nullptr || !_mixer) {
        return;
    }
    switch (found->action) {
        case SoundEvent::Action::Play:
            _mixer->Play(found->sound, emitter, found->copies);
            break;
        case SoundEvent::Action::Loop:
            _mixer->Loop(found->sound, emitter);
            break;
        case SoundEvent::Action::Stop:
            _mixer->Stop(found->sound, emitter);
            break;
        case SoundEvent::Action::Music:
            _mixer->PlayMusic(found->sound);
            break;
        case SoundEvent::Action::Mute:
            _mixer->Mute(found->bus);
            break;
        case SoundEvent::Action::Resume:
            _mixer->Resume(found->bus);
            break;
    }
}

void SdlAudio::StopAll() {
    if (_mixer) {
        _mixer->StopAll();
    }
}

void SdlAudio::SetSuspended(bool suspended) {
    if (_mixer) {
        _mixer->SetSuspended(suspended);
    }
}

}  // namespace scrapline
