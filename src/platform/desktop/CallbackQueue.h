#pragma once

#include <functional>
#include <vector>

namespace scrapline {

// Holds the services' answers back until the frame that asked for them is over, as a real service would.
class CallbackQueue {
public:
    void Post(std::function<void()> callback);

    // Runs what was posted before this call. A callback that throws is logged, and the others still run.
    void Run();

private:
    std::vector<std::function<void()>> _waiting;
};

}  // namespace scrapline
