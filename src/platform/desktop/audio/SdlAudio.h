#pragma once

#include <filesystem>
#include <memory>

#include "platform/desktop/audio/SoundBank.h"
#include "platform/services/Audio.h"

namespace scrapline {

class Mixer;

// Carries out the bank's events on the machine's audio device, and stays silent when there is none. It starts and
// stops SDL's audio subsystem itself, so it must be destroyed before SDL is shut down.
class SdlAudio : public Audio {
public:
    explicit SdlAudio(const std::filesystem::path& assetFolder);
    ~SdlAudio() override;

    void Post(std::string_view event, std::uint64_t emitter) override;
    void StopAll() override;

    // While suspended nothing is heard or mixed; the music and the loops carry on from where they were afterwards.
    void SetSuspended(bool suspended);

private:
    SoundBank _bank;
    std::unique_ptr<Mixer> _mixer;
};

}  // namespace scrapline
