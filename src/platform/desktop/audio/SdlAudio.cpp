/*
 * Turns named sound events into calls on a mixer, which is opened on a background thread when the
 * first command needs it. Commands wait in a list while that thread works or while the sound is
 * suspended, and are carried out in order afterwards. If no device is found, they are dropped.
 */
#include "platform/desktop/audio/SdlAudio.h"

#include <SDL.h>

#include <utility>

#include "platform/desktop/audio/Mixer.h"

namespace scrapline {
namespace {

void CarryOut(const SoundEvent& event, std::uint64_t emitter, Mixer& mixer) {
    switch (event.action) {
        case SoundEvent::Action::Play:
            mixer.Play(event.sound, emitter, event.copies);
            break;
        case SoundEvent::Action::Loop:
            mixer.Loop(event.sound, emitter);
            break;
        case SoundEvent::Action::Stop:
            mixer.Stop(event.sound, emitter);
            break;
        case SoundEvent::Action::Music:
            mixer.PlayMusic(event.sound);
            break;
        case SoundEvent::Action::Mute:
            mixer.Mute(event.bus);
            break;
        case SoundEvent::Action::Resume:
            mixer.Resume(event.bus);
            break;
    }
}

}  // namespace

SdlAudio::SdlAudio(const std::filesystem::path& assetFolder) : _bank(assetFolder) {}

SdlAudio::~SdlAudio() = default;

void SdlAudio::Post(std::string_view event, std::uint64_t emitter) {
    const SoundEvent* found = _bank.Find(event);
    // A single sound would be stale by the time the suspension ends, so it is dropped. Loops,
    // stops, music and bus changes are kept, since they alter what should be heard then.
    if (found != nullptr && !(_suspended && found->action == SoundEvent::Action::Play)) {
        Send([found, emitter](Mixer& mixer) { CarryOut(*found, emitter, mixer); });
    }
}

void SdlAudio::StopAll() {
    Send(&Mixer::StopAll);
}

void SdlAudio::SetSuspended(bool suspended) {
    if (suspended == _suspended) {
        return;
    }
    // Waits for the opening thread, so that it cannot set the mixer during the steps below. The
    // lock must not be held here, because that thread takes it to finish.
    if (_search.joinable()) {
        _search.join();
    }
    _suspended = suspended;
    if (_mixer && suspended) {
        _mixer->Sleep();
    } else if (_mixer && !_mixer->Wake()) {
        // Without a mixer and with the search already done, Send drops later commands.
        _mixer.reset();
    }
    if (!suspended) {
        // The flag is cleared by now, so these commands reach the mixer or start the search
        // instead of joining the list again.
        for (Command& command : std::exchange(_waiting, {})) {
            Send(std::move(command));
        }
    }
}

void SdlAudio::Send(Command command) {
    const std::lock_guard lock(_mutex);
    if (_suspended) {
        _waiting.push_back(std::move(command));
    } else if (_mixer) {
        command(*_mixer);
    } else if (!_searched) {
        _waiting.push_back(std::move(command));
        if (!_search.joinable()) {
            _search = std::jthread([this] { OpenDevice(); });
        }
    }
}

void SdlAudio::OpenDevice() {
    // Opened outside the lock, so the game can go on queueing commands meanwhile.
    auto mixer = Mixer::Open();
    const std::lock_guard lock(_mutex);
    _searched = true;
    _mixer = std::move(mixer);
    if (_mixer) {
        // Still under the lock, so no newer command can overtake those that waited.
        for (const Command& command : _waiting) {
            command(*_mixer);
        }
    }
    _waiting.clear();
    SDL_TLSCleanup();  // SDL frees its per-thread storage by itself only on threads that it started.
}

}  // namespace scrapline
