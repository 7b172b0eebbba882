#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/desktop/audio/SoundBank.h"
#include "platform/services/Audio.h"

namespace scrapline {

class Mixer;

// Carries out the bank's events on the machine's audio device, and stays silent when there is none. It starts and
// stops SDL's audio subsystem itself, so it must be destroyed before SDL is shut down.
//
// Finding a device, or finding that there is none, can take a tenth of a second. So the first call starts the search
// on another thread, and what is asked for meanwhile waits in a queue. Create the window before that first call.
class SdlAudio : public Audio {
public:
    explicit SdlAudio(const std::filesystem::path& assetFolder);
    ~SdlAudio() override;

    void Post(std::string_view event, std::uint64_t emitter) override;
    void StopAll() override;

    // While suspended the device is closed. Afterwards the music carries on from where it was, and the loops restart.
    void SetSuspended(bool suspended);

private:
    using Command = std::function<void(Mixer&)>;

    void Send(Command command);
    void OpenDevice();

    SoundBank _bank;
    std::mutex _mutex;
    std::vector<Command> _waiting;
    bool _searched = false;
    bool _suspended = false;
    std::unique_ptr<Mixer> _mixer;
    std::jthread _search;  // Last, so that it is joined before the rest goes.
};

}  // namespace scrapline
