#pragma once

#include <stdexcept>

namespace scrapline::nrbf {

// The bytes are not a whole, well-formed stream, or they ask for more memory than their size can justify.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace scrapline::nrbf
