/*
 * Appends each event as one flushed JSON line and keeps a running size, so that it can change
 * files before a line would pass the limit.
 */
#include "platform/desktop/local/ServiceJournal.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/services/Device.h"

namespace scrapline {

ServiceJournal::ServiceJournal(const std::string& dataFolder, const Device& device)
    : _device(device), _path(dataFolder + "/services.jsonl"), _previousPath(dataFolder + "/services.1.jsonl") {
    Open();
}

void ServiceJournal::Write(std::string_view service, std::string_view event, const Json& details) {
    Json entry{{"time", ToIsoText(_device.Now())}, {"service", service}, {"event", event}};
    // A detail named "time", "service" or "event" replaces the value set above.
    for (const auto& [key, value] : details.items()) {
        entry[key] = value;
    }
    const std::string line = ToLine(entry) + '\n';
    if (_size + line.size() > MaxSize) {
        Rotate();
    }
    // A stream that has failed once refuses further writes until its state is cleared.
    _file.clear();
    _file << line << std::flush;
    _size += line.size();
}

void ServiceJournal::Open() {
    // Appending keeps an earlier run's lines, so the count starts from the file's size.
    _file = std::ofstream(_path, std::ios::app | std::ios::binary);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    _size = error ? 0 : size;
}

void ServiceJournal::Rotate() {
    std::error_code ignored;
    std::filesystem::rename(_path, _previousPath, ignored);
    Open();
}

}  // namespace scrapline
