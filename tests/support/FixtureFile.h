#pragma once

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace scrapline {

// The bytes of a file in tests/fixtures.
inline std::string FixtureFile(const std::string& name) {
    std::ifstream file("fixtures/" + name, std::ios::binary);
    if (!file) {
        throw std::runtime_error("No fixture named " + name);
    }
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace scrapline
