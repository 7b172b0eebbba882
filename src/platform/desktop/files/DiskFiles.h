#pragma once

#include "platform/desktop/files/FileDescriptor.h"
#include "platform/services/Files.h"

namespace scrapline {

// A data folder on disk, which is this object's alone for as long as it lives. Resources are the JSON files at the
// top of the asset folder.
class DiskFiles final : public Files {
public:
    // Creates the data folder if need be. Throws when that fails, or when another process is using the folder.
    DiskFiles(const std::string& dataFolder, std::string assetFolder);

    [[nodiscard]] const std::string& DataFolder() const override { return _dataFolder; }

    [[nodiscard]] bool Exists(const std::string& path) const override;
    [[nodiscard]] std::string Read(const std::string& path) const override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;

    [[nodiscard]] std::string ReadResource(std::string_view name) const override;

private:
    std::string _dataFolder;
    std::string _assetFolder;
    FileDescriptor _lock;
};

}  // namespace scrapline
