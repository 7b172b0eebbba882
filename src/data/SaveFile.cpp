/*
 * Keeps the player's save at one path and logs codec and disk errors as text. Read notes in
 * _unreadable that a file existed but gave no save; the next Write then renames that file before
 * writing the new one under the same path. The flag lives in memory, so a fresh SaveFile knows
 * nothing of it until Read has run.
 */
#include "data/SaveFile.h"

#include <stdexcept>

#include "data/SaveCodec.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/nrbf/FormatError.h"
#include "platform/services/Files.h"

namespace scrapline {

namespace {

// The first free name of "q8.dat.unreadable", "q8.dat.unreadable.2" and so on.
std::string FreeNameBeside(const std::string& path) {
    const std::string first = path + ".unreadable";
    std::string name = first;
    for (int number = 2; Platform().files.Exists(name); ++number) {
        name = fmt::format("{}.{}", first, number);
    }
    return name;
}

}  // namespace

std::optional<SaveData> SaveFile::Read() {
    if (!Platform().files.Exists(_path)) {
        return std::nullopt;
    }
    std::optional<SaveData> save;
    try {
        save = DecodeSave(Platform().files.Read(_path));
    } catch (const nrbf::FormatError& error) {
        Log::Error("Error loading data - Serialization:\n{}", error.what());
    } catch (const std::invalid_argument& error) {
        Log::Error("Error loading data - Argument:\n{}", error.what());
    } catch (const std::exception& error) {
        Log::Error("Error loading data - Exception:\n{}", error.what());
    }
    // Also true for a null root, which decodes without an error but gives no save.
    _unreadable = !save;
    return save;
}

bool SaveFile::Write(const SaveData& save) {
    try {
        // If this throws, the write is not reached and the flag stays set, so the next Write tries
        // again.
        MoveAsideIfUnreadable();
        Platform().files.Write(_path, EncodeSave(save));
        return true;
    } catch (const std::exception& error) {
        Log::Error("The game could not be saved: {}", error.what());
        return false;
    }
}

void SaveFile::Delete() {
    try {
        Platform().files.Remove(_path);
    } catch (const std::exception& error) {
        Log::Error("The save could not be deleted: {}", error.what());
    }
}

// This waits for the first write: until then the file stays where the next start would try it again.
void SaveFile::MoveAsideIfUnreadable() {
    // Delete leaves the flag as it is, so the file may be gone by now.
    if (_unreadable && Platform().files.Exists(_path)) {
        const std::string name = FreeNameBeside(_path);
        Platform().files.Rename(_path, name);
        Log::Warning("The save that could not be read is kept as {}", name);
    }
    _unreadable = false;
}

}  // namespace scrapline
