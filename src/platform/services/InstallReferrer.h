#pragma once

#include <functional>
#include <string>

namespace scrapline {

// Tells which campaign led to this installation. Every query is answered.
class InstallReferrer {
public:
    using Callback = std::function<void(bool success, const std::string& referrer)>;

    virtual ~InstallReferrer() = default;

    virtual void Query(Callback answer) = 0;
};

}  // namespace scrapline
