/*
 * Gives tests a folder of their own on disk, with small helpers that take names relative to it.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace scrapline {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "scrapline-test-XXXXXX") {
    // mkdtemp creates the folder and writes its unique name over the XXXXXX in place, so _path is
    // the real path from here on.
    if (mkdtemp(_path.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), _path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without throwing, which would end the program
    // from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

bool TemporaryFolder::Has(const std::string& name) const {
    return std::filesystem::exists(PathOf(name));
}

std::string TemporaryFolder::Read(const std::string& name) const {
    return ReadWholeFile(PathOf(name));
}

void TemporaryFolder::Write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path path = PathOf(name);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void TemporaryFolder::Remove(const std::string& name) const {
    // A name that does not exist is no error.
    std::filesystem::remove_all(PathOf(name));
}

std::string ReadWholeFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Cannot open " + path);
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace scrapline
