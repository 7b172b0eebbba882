#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace scrapline {

enum class SoundBus { Effects, Music };

struct SoundEvent {
    enum class Action { Play, Loop, Stop, Music, Mute, Resume };

    Action action = Action::Play;
    std::filesystem::path sound;
    SoundBus bus = SoundBus::Effects;
    int copies = 2;
};

// What each named event does, as listed in audio/bank.json of the asset folder.
class SoundBank {
public:
    explicit SoundBank(const std::filesystem::path& assetFolder);

    // Logs an error and returns null for a name that the bank lacks.
    [[nodiscard]] const SoundEvent* Find(std::string_view name) const;

    [[nodiscard]] const auto& Events() const { return _events; }

private:
    std::map<std::string, SoundEvent, std::less<>> _events;
};

}  // namespace scrapline
