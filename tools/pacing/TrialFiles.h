#pragma once

#include <map>
#include <string>

#include "platform/services/Files.h"

namespace scrapline {

// The files of a game that nobody will go on with. Its saves stay in memory, since waiting for the disk would take
// longer than playing, and its configuration may differ from the built one.
class TrialFiles final : public Files {
public:
    // Each JSON file in the folder, if one is named, replaces the section of the configuration that has its name.
    TrialFiles(const Files& real, const std::string& configFolder);

    [[nodiscard]] const std::string& DataFolder() const override { return _real.DataFolder(); }
    [[nodiscard]] bool Exists(const std::string& path) const override { return _files.contains(path); }
    [[nodiscard]] std::string Read(const std::string& path) const override;
    void Write(const std::string& path, std::string_view bytes) override { _files[path] = bytes; }
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override { _files.erase(path); }
    [[nodiscard]] std::string ReadResource(std::string_view name) const override;

private:
    const Files& _real;
    std::string _config;
    std::map<std::string, std::string> _files;
};

}  // namespace scrapline
