#pragma once

#include <cstdint>
#include <fstream>
#include <string_view>

#include "platform/desktop/local/LocalJson.h"

namespace scrapline {

class Device;

// What would have gone to an outside service, as JSON lines in services.jsonl. A full file becomes services.1.jsonl,
// in place of the one before it. A line that cannot be written is lost, as a failed upload would be.
class ServiceJournal {
public:
    static constexpr std::uintmax_t MaxSize = std::uintmax_t{1024} * 1024;

    ServiceJournal(const std::string& dataFolder, const Device& device);

    // The members of `details` follow the time, the service and the event.
    void Write(std::string_view service, std::string_view event, const Json& details);

private:
    void Open();
    void Rotate();

    const Device& _device;
    std::string _path;
    std::string _previousPath;
    std::ofstream _file;
    std::uintmax_t _size = 0;
};

}  // namespace scrapline
