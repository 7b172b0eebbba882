#pragma once

#include <memory>
#include <string>
#include <vector>

namespace scrapline {

// A real web server on this machine, which remembers what it was asked. Until told otherwise it answers everything
// with an empty success.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        // The path and the query, exactly as sent.
        std::string target;
        std::string contentType;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    // Ends with a slash.
    [[nodiscard]] std::string Url() const;
    // An address where connections are refused.
    [[nodiscard]] static std::string DeadUrl() { return "http://127.0.0.1:1/"; }

    // A path is given as in "/settings.php".
    void Reply(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string location);
    void NeverAnswer(const std::string& path);

    // Those whose target starts with the prefix, oldest first.
    [[nodiscard]] std::vector<Request> Requests(const std::string& prefix = "") const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace scrapline
