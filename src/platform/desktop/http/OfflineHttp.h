#pragma once

#include <functional>
#include <optional>

#include "platform/services/Http.h"

namespace scrapline {

class CallbackQueue;
class ServiceJournal;

// Takes the backend's place when there is none, so that nothing leaves the machine. Every request succeeds. One that
// the app has no reply for is written to the journal.
class OfflineHttp final : public Http {
public:
    using Replies = std::function<std::optional<std::string>(const std::string& url)>;

    OfflineHttp(CallbackQueue& queue, ServiceJournal& journal, Replies replies);

    [[nodiscard]] std::shared_ptr<const HttpRequest> Get(const std::string& url, float timeoutSeconds) override;
    [[nodiscard]] std::shared_ptr<const HttpRequest> Post(const std::string& url,
                                                          const std::vector<FormField>& form) override;
    void Send(const std::string& url) override;

private:
    std::shared_ptr<const HttpRequest> Succeed(std::string body);

    CallbackQueue& _queue;
    ServiceJournal& _journal;
    Replies _replies;
};

}  // namespace scrapline
