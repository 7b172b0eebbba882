#pragma once

#include <string>

namespace scrapline {

// An open file or folder, closed when this goes.
class FileDescriptor {
public:
    // Throws std::system_error.
    FileDescriptor(const std::string& path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    [[nodiscard]] int Get() const { return _descriptor; }

private:
    int _descriptor;
};

// Throws the error that the last system call left, naming the path.
[[noreturn]] void ThrowFileError(const std::string& path);

}  // namespace scrapline
