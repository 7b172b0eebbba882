#pragma once

#include <string>

#include "support/TemporaryFolder.h"

namespace scrapline {

// The bytes of a file in tests/fixtures.
inline std::string FixtureFile(const std::string& name) {
    return ReadWholeFile("fixtures/" + name);
}

}  // namespace scrapline
