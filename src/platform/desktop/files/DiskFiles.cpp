/*
 * Reads and writes whole files through POSIX calls, and holds a lock on the data folder from
 * construction until the descriptor closes. A write goes to a draft, which is flushed and then
 * renamed over the target, so a reader finds either the old bytes or the new ones. Paths are used
 * as given and are not joined to the data folder. Failures of reading and writing come out as
 * std::system_error.
 */
#include "platform/desktop/files/DiskFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace scrapline {
namespace {

constexpr std::size_t ReadChunk = std::size_t{64} * 1024;

std::string CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        throw std::system_error(error, "Cannot create the data folder " + path);
    }
    // canonical() needs an existing folder, so it comes after the creation. The absolute path it
    // gives still holds if the working directory changes.
    return std::filesystem::canonical(path);
}

void WriteToDisk(const std::string& path, std::string_view bytes) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // write() may take only part of the bytes, so the loop drops what was taken and goes on. A
    // call that a signal interrupted is repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            ThrowFileError(path);
        }
    }
    // The bytes must be on disk before the caller renames the draft. Otherwise a power cut could
    // leave the final name on an incomplete file.
    if (fsync(file.Get()) != 0) {
        ThrowFileError(path);
    }
}

}  // namespace

// The lock is on the folder itself, so it needs no right to write there and leaves nothing behind after a crash.
DiskFiles::DiskFiles(const std::string& dataFolder, std::string assetFolder)
    : _dataFolder(CreateFolder(dataFolder)),
      _assetFolder(std::move(assetFolder)),
      _lock(_dataFolder, O_RDONLY | O_DIRECTORY) {
    // Only a lock held elsewhere stops the start. Other failures, such as a file system without
    // locks, are let pass.
    if (flock(_lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("Another copy is already running on the data folder " + _dataFolder);
    }
}

bool DiskFiles::Exists(const std::string& path) const {
    return access(path.c_str(), F_OK) == 0;
}

std::string DiskFiles::Read(const std::string& path) const {
    const FileDescriptor file(path, O_RDONLY);
    std::string bytes;
    std::array<char, ReadChunk> chunk;
    // Zero means the end of the file. An error gives -1, which also enters the loop and is sorted
    // out there.
    while (const ssize_t count = read(file.Get(), chunk.data(), chunk.size())) {
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            ThrowFileError(path);
        }
    }
    return bytes;
}

void DiskFiles::Write(const std::string& path, std::string_view bytes) {
    // The draft lies beside its target because a rename can only replace a file within one file
    // system.
    const std::string draft = path + ".tmp";
    try {
        WriteToDisk(draft, bytes);
        Rename(draft, path);
    } catch (const std::system_error&) {
        // A failed rename arrives here too, since filesystem_error is a system_error.
        unlink(draft.c_str());
        throw;
    }
}

void DiskFiles::Rename(const std::string& from, const std::string& to) {
    std::filesystem::rename(from, to);
    // The new name only survives a power cut once the folder is on disk too. Not every file system can promise that.
    fsync(_lock.Get());
}

void DiskFiles::Remove(const std::string& path) {
    // A file that does not exist is no error here.
    std::filesystem::remove(path);
}

std::string DiskFiles::ReadResource(std::string_view name) const {
    return Read(fmt::format("{}/{}.json", _assetFolder, name));
}

}  // namespace scrapline
