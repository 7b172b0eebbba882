/*
 * Plays sounds and music through SDL_mixer and shapes their loudness itself. The game's calls pick
 * voices and open or close faders; the audio thread advances those faders block by block, first in
 * ShapeVoice for each voice and then in FinishBlock for the finished mix. A sound is stopped by
 * closing its fader, and its channel is reused once it is silent. The two sides meet in atomic
 * values such as the effects gain and the block count.
 */
#include "platform/desktop/audio/Mixer.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Math.h"

namespace scrapline {
namespace {

constexpr int Speakers = 2;
constexpr int BlockFrames = 1024;
constexpr int Forever = -1;

// The game applies the player's switches by resuming both buses and muting them again a frame later, and starts the
// music before it has read them. A quarter of a second's wait keeps both from being heard.
constexpr int GraceFrames = 11025;

constexpr float LimiterCeiling = 0.9F;
constexpr float LimiterRelease = 0.0002F;

std::span<float> Samples(void* stream, int bytes) {
    return {static_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)};
}

int FrameCount(std::span<const float> samples) {
    return static_cast<int>(samples.size()) / Speakers;
}

// Without a sound card, ALSA would print lines of its own into the log.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void ReportSilence() {
    Log::Info("Running without sound: {}", SDL_GetError());
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
    snd_lib_error_set_handler(IgnoreAlsaMessage);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ReportSilence();
        return nullptr;
    }
    // SDL keeps a pointer to the mixer for its callbacks, so the object lives on the heap and its
    // address stays the same when ownership moves to the caller.
    std::unique_ptr<Mixer> mixer(new Mixer());
    return mixer->OpenDevice() ? std::move(mixer) : nullptr;
}

bool Mixer::OpenDevice() {
    // Mixing in floats lets a loud moment overshoot unharmed until the limiter has seen it.
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, Speakers, BlockFrames, nullptr, 0) != 0) {
        ReportSilence();
        return false;
    }
    Mix_AllocateChannels(VoiceCount);
    Mix_SetPostMix(
        [](void* self, Uint8* stream, int bytes) { static_cast<Mixer*>(self)->FinishBlock(Samples(stream, bytes)); },
        this);
    return true;
}

Mixer::~Mixer() {
    // The hook goes first, so that no block calls into a mixer being torn down. Music and sounds
    // must be freed while the device is still open.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_FreeMusic(_music);
    for (const auto& [file, sound] : _sounds) {
        Mix_FreeChunk(sound);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(const std::filesystem::path& file, std::uint64_t emitter, int copies) {
    if (!_effectsBus.IsOpen()) {
        return;
    }
    Mix_Chunk* sound = Load(file);
    Voice* oldest = nullptr;
    int playing = 0;
    for (int channel = 0; channel < VoiceCount; ++channel) {
        if (!IsSounding(channel, sound)) {
            continue;
        }
        Voice& voice = _voices[channel];
        if (voice.startedAt == _blocksMixed) {
            return;  // Copies that start on the same sample are only one louder copy.
        }
        if (oldest == nullptr || voice.startedAt < oldest->startedAt) {
            oldest = &voice;
        }
        ++playing;
    }
    // The newcomer starts before the oldest begins to fade: the audio thread may mix a block between the two, and a
    // fade that ran ahead of the newcomer would be heard as a dip.
    Start(sound, emitter, false);
    // A fading voice is no longer open and so not counted. With `copies` at 3, a fourth start
    // closes the oldest, and three remain open.
    if (oldest != nullptr && playing >= copies) {
        oldest->fader.Close();
    }
}

void Mixer::Loop(const std::filesystem::path& file, std::uint64_t emitter) {
    Stop(file, emitter);
    Start(Load(file), emitter, true);
}

void Mixer::Stop(const std::filesystem::path& file, std::uint64_t emitter) {
    const Mix_Chunk* sound = Load(file);
    for (Voice& voice : _voices) {
        if (voice.sound == sound && voice.emitter == emitter) {
            voice.fader.Close();
        }
    }
}

void Mixer::PlayMusic(const std::filesystem::path& file) {
    _musicFile = file;
    StartMusic(0.0);
}

void Mixer::StartMusic(double fromSeconds) {
    Mix_FreeMusic(_music);
    _music = Mix_LoadMUS(_musicFile.c_str());
    if (_music == nullptr) {
        Log::Error("Cannot load the music {}: {}", _musicFile.string(), Mix_GetError());
        return;
    }
    // Open ignores a fader that is already open, so it is first closed at zero gain. Otherwise the
    // new piece would skip its delay.
    _musicFader.JumpTo(false);
    _musicFader.Open(GraceFrames);
    // The first block is mixed before FinishBlock sets the volume again, so it has to start from
    // silence.
    Mix_VolumeMusic(0);
    Mix_FadeInMusicPos(_music, Forever, 0, fromSeconds);
}

void Mixer::StopAll() {
    _musicFader.Close();
    for (Voice& voice : _voices) {
        voice.fader.Close();
    }
}

void Mixer::Mute(SoundBus bus) {
    BusFader(bus).Close();
}

void Mixer::Resume(SoundBus bus) {
    BusFader(bus).Open(GraceFrames);
}

void Mixer::Sleep() {
    // A piece that is open is remembered by its file and position, from which Wake loads it anew.
    // One that was stopped is forgotten, so it does not come back.
    if (_music != nullptr && _musicFader.IsOpen()) {
        _musicSleptAt = Mix_GetMusicPosition(_music);
    } else {
        _musicFile.clear();
    }
    Mix_FreeMusic(std::exchange(_music, nullptr));
    Mix_CloseAudio();
}

bool Mixer::Wake() {
    if (!OpenDevice()) {
        return false;
    }
    // Gathered before any is started, since Start takes the first free voice and could overwrite a
    // loop that has not been read yet. Clearing `loops` keeps a voice that is not reused from
    // being revived at a later wake.
    std::vector<std::pair<Mix_Chunk*, std::uint64_t>> loops;
    for (Voice& voice : _voices) {
        if (std::exchange(voice.loops, false) && voice.fader.IsOpen()) {
            loops.emplace_back(voice.sound, voice.emitter);
        }
    }
    for (const auto& [sound, emitter] : loops) {
        Start(sound, emitter, true);
    }
    if (!_musicFile.empty()) {
        StartMusic(_musicSleptAt);
    }
    return true;
}

Mix_Chunk* Mixer::Load(const std::filesystem::path& file) {
    // A failed load stays in the map as null, so the file is tried and its error logged only once.
    const auto [entry, isNew] = _sounds.try_emplace(file);
    if (isNew) {
        entry->second = Mix_LoadWAV(file.c_str());
        if (entry->second == nullptr) {
            Log::Error("Cannot load the sound {}: {}", file.string(), Mix_GetError());
        }
    }
    return entry->second;
}

void Mixer::Start(Mix_Chunk* sound, std::uint64_t emitter, bool loops) {
    // A voice that has faded out is free even though its channel still runs, as a stopped loop's
    // would without end.
    const auto isFree = [this](int channel) { return Mix_Playing(channel) == 0 || _voices[channel].fader.IsSilent(); };
    int channel = 0;
    while (channel < VoiceCount && !isFree(channel)) {
        ++channel;
    }
    if (sound == nullptr || channel == VoiceCount) {
        return;
    }
    // Halting ends the old sound and drops its effect, so the audio thread is not shaping this
    // voice while its fields are rewritten.
    Mix_HaltChannel(channel);

    Voice& voice = _voices[channel];
    voice.sound = sound;
    voice.loops = loops;
    voice.emitter = emitter;
    voice.startedAt = _blocksMixed;
    // A loop swells from silence over its first block. A single sound starts at the full gain of
    // the bus, which keeps its attack.
    voice.gain = loops ? 0.0F : _effectsGain.load();
    voice.fader.JumpTo(true);

    // Registered before playback starts, so that even the first block is shaped.
    Mix_RegisterEffect(
        channel,
        [](int shaped, void* stream, int bytes, void* self) {
            static_cast<Mixer*>(self)->ShapeVoice(shaped, Samples(stream, bytes));
        },
        nullptr, this);
    Mix_PlayChannel(channel, sound, loops ? Forever : 0);
}

bool Mixer::IsSounding(int channel, const Mix_Chunk* sound) const {
    const Voice& voice = _voices[channel];
    return voice.sound == sound && voice.fader.IsOpen() && Mix_Playing(channel) != 0;
}

Fader& Mixer::BusFader(SoundBus bus) {
    return bus == SoundBus::Music ? _musicBus : _effectsBus;
}

void Mixer::ShapeVoice(int channel, std::span<float> samples) {
    Voice& voice = _voices[channel];
    const float from = voice.gain;
    voice.gain = voice.fader.Advance(FrameCount(samples)) * _effectsGain;
    // The gain slides across the block instead of stepping at its edge. A closing voice falls by
    // 1024 / 1764 in a block of 1024 frames, so from 1 to about 0.42.
    const float slope = (voice.gain - from) / static_cast<float>(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= from + slope * static_cast<float>(i);
    }
}

void Mixer::FinishBlock(std::span<float> samples) {
    for (float& sample : samples) {
        // The gain creeps back towards 1 by a small share of the gap per sample, but drops at once
        // when a sample would pass the ceiling: a peak of 1.8 sets it to 0.5 and comes out at 0.9.
        _limiterGain += (1.0F - _limiterGain) * LimiterRelease;
        if (std::abs(sample) * _limiterGain > LimiterCeiling) {
            _limiterGain = LimiterCeiling / std::abs(sample);
        }
        sample *= _limiterGain;
    }

    const int frames = FrameCount(samples);
    // The voices of this block are already mixed, so the new bus gain and music volume are heard
    // from the next one.
    _effectsGain = _effectsBus.Advance(frames);
    Mix_VolumeMusic(ToInt(_musicBus.Advance(frames) * _musicFader.Advance(frames) * MIX_MAX_VOLUME));
    // Serves as the clock for `startedAt`: voices started between the same two blocks share a
    // number.
    ++_blocksMixed;
}

}  // namespace scrapline
