#pragma once

#include <string>
#include <string_view>

namespace scrapline {

// A fresh folder that is removed, with all it holds, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] std::string PathOf(const std::string& name) const { return _path + "/" + name; }

    [[nodiscard]] bool Has(const std::string& name) const;
    [[nodiscard]] std::string Read(const std::string& name) const;
    // Creates the folders on the way.
    void Write(const std::string& name, std::string_view bytes) const;
    void Remove(const std::string& name) const;

private:
    std::string _path;
};

// Throws when the file cannot be opened.
[[nodiscard]] std::string ReadWholeFile(const std::string& path);

}  // namespace scrapline
