#pragma once

#include <filesystem>

#include "platform/desktop/audio/SoundBank.h"
#include "platform/services/Audio.h"

namespace scrapline {

// Plays nothing, for runs without a window, but still reports an event that the bank lacks.
class SilentAudio : public Audio {
public:
    explicit SilentAudio(const std::filesystem::path& assetFolder) : _bank(assetFolder) {}

    void Post(std::string_view event, std::uint64_t /*emitter*/) override { static_cast<void>(_bank.Find(event)); }
    void StopAll() override {}

private:
    SoundBank _bank;
};

}  // namespace scrapline
