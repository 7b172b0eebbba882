#pragma once

#include <cstdint>
#include <string_view>

namespace scrapline {

// The hashed name (FNV-1a) of an animator's state or parameter.
class AnimatorId {
public:
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    constexpr explicit AnimatorId(std::string_view name) {
        for (const char letter : name) {
            _hash = (_hash ^ static_cast<std::uint8_t>(letter)) * 16'777'619U;
        }
    }

    bool operator==(const AnimatorId&) const = default;

private:
    std::uint32_t _hash = 2'166'136'261U;
};

}  // namespace scrapline
