#pragma once

#include <string>

#include "platform/nrbf/Graph.h"

namespace scrapline::nrbf {

// The graph as a stream. Every value must fit the type that is declared for it.
[[nodiscard]] std::string Write(const Graph& graph);

}  // namespace scrapline::nrbf
