/*
 * Keeps written files in a map and takes the configuration and other resources from the real
 * files. The configuration is put together once, in the constructor, and served from memory
 * afterwards.
 */
#include "pacing/TrialFiles.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

namespace scrapline {
namespace {

constexpr char ConfigResource[] = "data";

}  // namespace

TrialFiles::TrialFiles(const Files& real, const std::string& configFolder)
    : _real(real), _config(real.ReadResource(ConfigResource)) {
    if (configFolder.empty()) {
        return;
    }
    auto document = nlohmann::ordered_json::parse(_config);
    auto& sections = document.at("game_data");
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(configFolder)) {
        // A file that matches no existing section is passed over, so a folder can replace sections
        // but not add any.
        if (file.extension() == ".json" && sections.contains(file.stem().string())) {
            sections[file.stem().string()] = nlohmann::ordered_json::parse(real.Read(file));
        }
    }
    _config = document.dump();
}

std::string TrialFiles::Read(const std::string& path) const {
    if (!Exists(path)) {
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), path);
    }
    return _files.at(path);
}

void TrialFiles::Rename(const std::string& from, const std::string& to) {
    // Reading first makes a missing source throw before anything changes, and the copy outlasts
    // the removal even when both names are equal.
    const std::string bytes = Read(from);
    Remove(from);
    Write(to, bytes);
}

std::string TrialFiles::ReadResource(std::string_view name) const {
    return name == ConfigResource ? _config : _real.ReadResource(name);
}

}  // namespace scrapline
