/*
 * Works out the data folder from the environment, and the asset folder from the location of the
 * running program.
 */
#include "platform/desktop/files/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace scrapline {

std::string DefaultDataFolder(std::string_view appName) {
    // A relative XDG_DATA_HOME is invalid by that convention's own rules.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome == '/') {
        return std::filesystem::path(dataHome) / appName;
    }
    // An empty HOME counts as none, as it would give a path relative to the working directory.
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        throw std::runtime_error("There is no home folder to keep the data in; name one with --data-dir");
    }
    return std::filesystem::path(home) / ".local/share" / appName;
}

std::string AssetFolder() {
    // Linux links /proc/self/exe to the program, so /opt/game/app gives /opt/game/assets. The link
    // is read once and the result kept.
    static const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

}  // namespace scrapline
