#pragma once

#include <memory>
#include <string>
#include <vector>

namespace scrapline {

// A request under way, for a routine to poll. Letting go of it abandons the request.
struct HttpRequest {
    bool done = false;
    // False after a connection error, a time-out or an error status.
    bool success = false;
    std::string body;
};

struct FormField {
    std::string name;
    std::string value;
};

// The web client. No operation blocks.
class Http {
public:
    virtual ~Http() = default;

    [[nodiscard]] virtual std::shared_ptr<const HttpRequest> Get(const std::string& url, float timeoutSeconds) = 0;
    // Escapes the fields and posts them as a URL-encoded form, with no time-out.
    [[nodiscard]] virtual std::shared_ptr<const HttpRequest> Post(const std::string& url,
                                                                  const std::vector<FormField>& form) = 0;
    // A GET whose outcome nobody waits for.
    virtual void Send(const std::string& url) = 0;
};

}  // namespace scrapline
