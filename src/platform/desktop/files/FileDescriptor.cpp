/*
 * Ties an open descriptor to an object's lifetime and turns failed system calls into exceptions.
 */
#include "platform/desktop/files/FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace scrapline {

// The mode only matters when the flags create a file, which is then closed to other users.
// O_CLOEXEC keeps the descriptor from programs started later.
FileDescriptor::FileDescriptor(const std::string& path, int flags)
    : _descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (_descriptor < 0) {
        ThrowFileError(path);
    }
}

FileDescriptor::~FileDescriptor() {
    close(_descriptor);
}

// Call this straight after the failure, before anything else can change errno.
void ThrowFileError(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), path);
}

}  // namespace scrapline
