#pragma once

#include <string_view>

#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/Graph.h"

namespace scrapline::nrbf {

// Reads a whole stream, trusting nothing in it: time and memory stay in proportion to its size, and below a fixed
// limit. The graph borrows its texts from the bytes. Throws FormatError.
[[nodiscard]] Graph Read(std::string_view bytes);

}  // namespace scrapline::nrbf
