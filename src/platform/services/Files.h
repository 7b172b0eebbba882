#pragma once

#include <string>
#include <string_view>

namespace scrapline {

// The player's data folder and the texts that ship with the app. An operation that fails throws std::system_error.
class Files {
public:
    virtual ~Files() = default;

    // Without a trailing slash.
    [[nodiscard]] virtual const std::string& DataFolder() const = 0;

    [[nodiscard]] virtual bool Exists(const std::string& path) const = 0;
    [[nodiscard]] virtual std::string Read(const std::string& path) const = 0;
    // Whatever happens meanwhile, the file holds either all of the old bytes or all of the new ones.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // A file that is not there is no failure.
    virtual void Remove(const std::string& path) = 0;

    [[nodiscard]] virtual std::string ReadResource(std::string_view name) const = 0;
};

}  // namespace scrapline
