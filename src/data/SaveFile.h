#pragma once

#include <optional>
#include <string>

#include "data/SaveData.h"

namespace scrapline {

// The player's save on disk. Failures are logged and the game goes on. A file that could not be read may still be worth
// something to its owner, so it is never written over: it is moved aside first.
class SaveFile {
public:
    SaveFile() = default;
    explicit SaveFile(std::string path) : _path(std::move(path)) {}

    // Nothing when there is no save that can be read.
    [[nodiscard]] std::optional<SaveData> Read();
    // Says whether the save is on disk.
    [[nodiscard]] bool Write(const SaveData& save);
    void Delete();

private:
    void MoveAsideIfUnreadable();

    std::string _path;
    bool _unreadable = false;
};

}  // namespace scrapline
