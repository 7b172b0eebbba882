/*
 * Reads the whole bank once, on construction, into a map that does not change afterwards, so
 * lookups need no file access. ReadEvent turns one JSON entry into a SoundEvent, with a default
 * for each field left out. A file that is missing or cannot be parsed is logged and leaves the map
 * empty, and Find then returns null for every name.
 */
#include "platform/desktop/audio/SoundBank.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace scrapline {
namespace {

SoundEvent ReadEvent(const std::string& name, const nlohmann::json& entry, const std::filesystem::path& folder) {
    using enum SoundEvent::Action;
    static const std::map<std::string, SoundEvent::Action> Actions = {
        {"play", Play}, {"loop", Loop}, {"stop", Stop}, {"music", Music}, {"mute", Mute}, {"resume", Resume}};
    static const std::map<std::string, SoundBus> Buses = {{"effects", SoundBus::Effects}, {"music", SoundBus::Music}};

    SoundEvent event;
    // An unknown action or bus makes at() throw. That ends the loading, but the events already
    // added stay.
    event.action = Actions.at(entry.value("action", "play"));
    // An entry without a sound takes the event's name: "jump" plays jump.wav.
    event.sound = folder / (entry.value("sound", name) + ".wav");
    event.bus = Buses.at(entry.value("bus", "effects"));
    event.copies = entry.value("copies", event.copies);
    return event;
}

}  // namespace

SoundBank::SoundBank(const std::filesystem::path& assetFolder) {
    const auto folder = assetFolder / "audio";
    const auto file = folder / "bank.json";
    try {
        const auto bank = nlohmann::json::parse(std::ifstream(file));
        for (const auto& [name, entry] : bank.items()) {
            _events.emplace(name, ReadEvent(name, entry, folder));
        }
    } catch (const std::exception& error) {
        Log::Error("Cannot read the sound bank {}: {}", file.string(), error.what());
    }
}

const SoundEvent* SoundBank::Find(std::string_view name) const {
    const auto found = _events.find(name);
    if (found == _events.end()) {
        Log::Error("The sound bank has no event \"{}\"", name);
        return nullptr;
    }
    // The pointer stays good as long as the bank does, because nothing is added or removed after
    // construction.
    return &found->second;
}

}  // namespace scrapline
