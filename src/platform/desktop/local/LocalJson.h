#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/engine/DateTime.h"

namespace scrapline {

class Files;

using Json = nlohmann::ordered_json;

// A small document that a local service keeps in the data folder. Its failures are logged and go no further.
class JsonFile {
public:
    JsonFile(Files& files, const std::string& name);

    // An empty object when the file is missing or holds no JSON object.
    [[nodiscard]] Json Read() const;
    // Says whether the document reached the disk.
    bool Write(const Json& document);

private:
    Files& _files;
    std::string _path;
};

// One line of text. Bytes that are not UTF-8 are replaced.
[[nodiscard]] std::string ToLine(const Json& value);

// As in "2026-03-01T18:30:00".
[[nodiscard]] std::string ToIsoText(DateTime time);

}  // namespace scrapline
