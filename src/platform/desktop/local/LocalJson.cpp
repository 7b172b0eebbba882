/*
 * Reads and writes small JSON documents, and turns JSON and times into text for the local
 * services. File errors end here as warnings, so callers get an empty object or false.
 */
#include "platform/desktop/local/LocalJson.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/services/Files.h"

namespace scrapline {

JsonFile::JsonFile(Files& files, const std::string& name) : _files(files), _path(files.DataFolder() + "/" + name) {}

Json JsonFile::Read() const {
    try {
        // A missing file gives null, which is not an object, so it leads to the empty object
        // without a warning.
        if (Json document = _files.Exists(_path) ? Json::parse(_files.Read(_path)) : Json(); document.is_object()) {
            return document;
        }
    } catch (const std::exception& error) {
        Log::Warning("Cannot read {}: {}", _path, error.what());
    }
    return Json::object();
}

bool JsonFile::Write(const Json& document) {
    try {
        _files.Write(_path, ToLine(document) + "\n");
        return true;
    } catch (const std::system_error& error) {
        Log::Warning("Cannot write {}: {}", _path, error.what());
        return false;
    }
}

std::string ToLine(const Json& value) {
    // An indent of -1 keeps everything on one line. The default error handler would throw on
    // invalid UTF-8, and Write catches only system errors.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ToIsoText(DateTime time) {
    // Ticks become seconds since 1970 and fractions are cut off, so 90.5 seconds after the epoch
    // gives "1970-01-01T00:01:30".
    const std::time_t seconds = (time.ticks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}", fmt::gmtime(seconds));
}

}  // namespace scrapline
