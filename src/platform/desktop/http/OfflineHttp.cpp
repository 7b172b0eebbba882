/*
 * Answers requests without a network: Get asks the app's function for a reply, while Post and Send
 * write to the journal. Get and Post return a request that is still pending, and it is completed
 * once the callback queue runs, so callers see the same order of events as with a real server.
 */
#include "platform/desktop/http/OfflineHttp.h"

#include <nlohmann/json.hpp>

#include "platform/desktop/CallbackQueue.h"
#include "platform/desktop/local/ServiceJournal.h"

namespace scrapline {
namespace {

constexpr std::string_view JournalName = "backend";

}  // namespace

OfflineHttp::OfflineHttp(CallbackQueue& queue, ServiceJournal& journal, Replies replies)
    : _queue(queue), _journal(journal), _replies(std::move(replies)) {}

std::shared_ptr<const HttpRequest> OfflineHttp::Get(const std::string& url, float /*timeoutSeconds*/) {
    std::optional<std::string> reply = _replies(url);
    if (!reply) {
        Send(url);
    }
    return Succeed(std::move(reply).value_or(""));
}

std::shared_ptr<const HttpRequest> OfflineHttp::Post(const std::string& url, const std::vector<FormField>& form) {
    Json fields = Json::object();
    for (const FormField& field : form) {
        // A name that occurs twice keeps its last value.
        fields[field.name] = field.value;
    }
    _journal.Write(JournalName, "POST", {{"url", url}, {"form", fields}});
    return Succeed("");
}

void OfflineHttp::Send(const std::string& url) {
    _journal.Write(JournalName, "GET", {{"url", url}});
}

std::shared_ptr<const HttpRequest> OfflineHttp::Succeed(std::string body) {
    auto request = std::make_shared<HttpRequest>();
    // The callback shares the request, so it can be filled in even after the caller has dropped
    // it.
    _queue.Post([request, body = std::move(body)] { *request = {.done = true, .success = true, .body = body}; });
    return request;
}

}  // namespace scrapline
