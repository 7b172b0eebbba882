/*
 * Starts the music once and keeps the mute state in line with the save. DATA_LOADED and
 * SETTINGS_CHANGED both lead through CheckSounds to ApplySwitches, which reads the switches afresh
 * each time.
 */
#include "core/audio/SoundManager.h"

#include "core/utility/ComponentExtensions.h"
#include "data/Shortcuts.h"

namespace scrapline {

void SoundManager::PlayMusic() {
    // The flag goes up with the first call, so further calls never post a second track on top.
    if (!std::exchange(_musicPlaying, true)) {
        Play_music.Post(*this);
    }
}

void SoundManager::CheckSounds() {
    StartRoutine(ApplySwitches());
}

void SoundManager::MuteAll() {
    Mute_sfx_bus.Post(*this);
    Mute_music_bus.Post(*this);
}

void SoundManager::Awake() {
    SetupSingleton(*this, Instance, false);
}

void SoundManager::OnEnable() {
    _events.Listen(EventManagerEnum::DATA_LOADED, &SoundManager::CheckSounds);
    _events.Listen(EventManagerEnum::SETTINGS_CHANGED, &SoundManager::CheckSounds);
}

void SoundManager::Start() {
    PlayMusic();
}

void SoundManager::OnDisable() {
    _events.Clear();
}

Routine SoundManager::ApplySwitches() {
    // Both buses are resumed first, so a switch turned back on needs no case of its own; the mutes
    // follow a frame later.
    Resume_sfx_bus.Post(*this);
    Resume_music_bus.Post(*this);
    co_await NextFrame{};
    if (!Saved().allowSound) {
        Mute_sfx_bus.Post(*this);
    }
    if (!Saved().allowMusic) {
        Mute_music_bus.Post(*this);
    }
}

}  // namespace scrapline
