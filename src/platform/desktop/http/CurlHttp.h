#pragma once

#include <chrono>
#include <list>

#include "platform/services/Http.h"

namespace scrapline {

// The real web client. Transfers only move inside Poll and Await, and time-outs count the seconds given to Poll, so
// they follow whichever clock runs the game.
class CurlHttp final : public Http {
public:
    static constexpr std::size_t MaxBodySize = std::size_t{8} * 1024 * 1024;

    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    [[nodiscard]] std::shared_ptr<const HttpRequest> Get(const std::string& url, float timeoutSeconds) override;
    [[nodiscard]] std::shared_ptr<const HttpRequest> Post(const std::string& url,
                                                          const std::vector<FormField>& form) override;
    void Send(const std::string& url) override;

    [[nodiscard]] bool IsBusy() const;
    void Poll(double elapsedSeconds);
    // Blocks until the requests are done, or for `limit`. A request is waited for only once, so a server that never
    // answers holds the caller up no longer than that.
    void Await(std::chrono::milliseconds limit);

private:
    struct Transfer;

    Transfer& Prepare(const std::string& url, double timeoutSeconds);
    void Perform();

    void* _multi;
    std::list<Transfer> _transfers;
};

}  // namespace scrapline
