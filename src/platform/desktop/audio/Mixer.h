#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>

#include "platform/desktop/audio/Fader.h"
#include "platform/desktop/audio/SoundBank.h"

namespace scrapline {

// The open audio device: a pool of voices on the effects bus, one streamed piece on the music bus, and a limiter
// over their sum. Sounds are read from their files when first played.
class Mixer {
public:
    // Null when the machine has no audio device.
    static std::unique_ptr<Mixer> Open();
    ~Mixer();

    // With `copies` of the sound playing already, the oldest of them gives way.
    void Play(const std::filesystem::path& file, std::uint64_t emitter, int copies);
    void Loop(const std::filesystem::path& file, std::uint64_t emitter);
    void Stop(const std::filesystem::path& file, std::uint64_t emitter);
    void PlayMusic(const std::filesystem::path& file);
    void StopAll();

    void Mute(SoundBus bus);
    void Resume(SoundBus bus);

    // Lets go of the device, whose thread would otherwise keep waking to play silence. Only Wake may follow.
    void Sleep();
    // Takes the device again and carries on with the music and the loops. False when the device has gone.
    [[nodiscard]] bool Wake();

private:
    static constexpr int SampleRate = 44100;
    static constexpr int VoiceCount = 32;

    struct Voice {
        Mix_Chunk* sound = nullptr;
        bool loops = false;
        std::uint64_t emitter = 0;
        std::uint64_t startedAt = 0;
        float gain = 0.0F;
        Fader fader{SampleRate / 25};
    };

    Mixer() = default;

    [[nodiscard]] bool OpenDevice();
    void StartMusic(double fromSeconds);
    Mix_Chunk* Load(const std::filesystem::path& file);
    void Start(Mix_Chunk* sound, std::uint64_t emitter, bool loops);
    [[nodiscard]] bool IsSounding(int channel, const Mix_Chunk* sound) const;
    Fader& BusFader(SoundBus bus);

    void ShapeVoice(int channel, std::span<float> samples);
    void FinishBlock(std::span<float> samples);

    std::map<std::filesystem::path, Mix_Chunk*> _sounds;
    std::array<Voice, VoiceCount> _voices;
    std::filesystem::path _musicFile;
    Mix_Music* _music = nullptr;
    double _musicSleptAt = 0.0;
    Fader _effectsBus{SampleRate / 25};
    Fader _musicBus{SampleRate / 5};
    Fader _musicFader{SampleRate / 5};
    std::atomic<float> _effectsGain = 1.0F;
    float _limiterGain = 1.0F;
    std::atomic<std::uint64_t> _blocksMixed = 0;
};

}  // namespace scrapline
