/*
 * Runs web requests side by side on one libcurl multi handle. Get, Post and Send each put a
 * transfer in a list and start it; Poll and Await then drive them all through Perform, which moves
 * data, hands out results and drops the transfers that are over. The caller and the transfer share
 * the request object, where the caller finds the result. Letting go of it cancels the transfer,
 * except for those of Send, which run unattended.
 */
#include "platform/desktop/http/CurlHttp.h"

#include <curl/curl.h>
#include <functional>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/text/UrlEscape.h"

namespace scrapline {
namespace {

// Infinity stays infinity however many seconds are taken from it, so such a request never times
// out.
constexpr double NoTimeout = std::numeric_limits<double>::infinity();
// Keeps requests that nobody waits for from piling up in front of a dead server.
constexpr double UnattendedTimeout = 30.0;
constexpr long MaxRedirects = 8;
constexpr const char* Protocols = "http,https";

std::size_t Receive(char* bytes, std::size_t /*unit*/, std::size_t count, void* destination) {
    std::string& body = *static_cast<std::string*>(destination);
    // The body never exceeds the limit, so the subtraction cannot wrap. With 8 bytes left, a piece
    // of 9 is refused, and the error makes curl fail the transfer.
    if (count > CurlHttp::MaxBodySize - body.size()) {
        return CURL_WRITEFUNC_ERROR;
    }
    body.append(bytes, count);
    return count;
}

std::string EncodeForm(const std::vector<FormField>& form) {
    std::string encoded;
    for (const FormField& field : form) {
        encoded += (encoded.empty() ? "" : "&") + UrlEscape(field.name) + "=" + UrlEscape(field.value);
    }
    return encoded;
}

}  // namespace

// Owns one easy handle and must stay at its address, because curl reaches `received` through a
// pointer. A std::list does not move its elements.
struct CurlHttp::Transfer {
    Transfer(CURLM* owner, double timeout) : multi(owner), secondsLeft(timeout) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // An easy handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    void Start() {
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            // curl will not report on this transfer, so the next Poll ends it as if its time had
            // run out.
            secondsLeft = 0.0;
        }
    }

    void Finish(bool success) {
        *request = {.done = true, .success = success, .body = success ? std::move(received) : std::string()};
    }

    // A count of 1 means that only the transfer itself still holds the request, so nobody is left
    // to read the answer.
    [[nodiscard]] bool IsOver() const { return request->done || (!unattended && request.use_count() == 1); }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    std::shared_ptr<HttpRequest> request = std::make_shared<HttpRequest>();
    std::string received;
    double secondsLeft;
    bool unattended = false;
    bool awaited = false;
};

CurlHttp::CurlHttp() : _multi(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {
    if (_multi == nullptr) {
        throw std::runtime_error("Cannot start the web client");
    }
}

CurlHttp::~CurlHttp() {
    // The transfers' destructors still use the multi handle, so they go first.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

std::shared_ptr<const HttpRequest> CurlHttp::Get(const std::string& url, float timeoutSeconds) {
    Transfer& transfer = Prepare(url, timeoutSeconds);
    transfer.Start();
    return transfer.request;
}

std::shared_ptr<const HttpRequest> CurlHttp::Post(const std::string& url, const std::vector<FormField>& form) {
    Transfer& transfer = Prepare(url, NoTimeout);
    // curl copies the text, which is gone after this line.
    curl_easy_setopt(transfer.easy, CURLOPT_COPYPOSTFIELDS, EncodeForm(form).c_str());
    transfer.Start();
    return transfer.request;
}

void CurlHttp::Send(const std::string& url) {
    Transfer& transfer = Prepare(url, UnattendedTimeout);
    transfer.unattended = true;
    transfer.Start();
}

bool CurlHttp::IsBusy() const {
    return !_transfers.empty();
}

void CurlHttp::Poll(double elapsedSeconds) {
    if (!IsBusy()) {
        return;
    }
    // Finished transfers leave the list here, before the time is counted, so a long pause between
    // polls cannot turn an answer that has arrived into a time-out.
    Perform();
    for (Transfer& transfer : _transfers) {
        transfer.secondsLeft -= elapsedSeconds;
        if (transfer.secondsLeft <= 0.0) {
            transfer.Finish(false);
        }
    }
    _transfers.remove_if(std::mem_fn(&Transfer::IsOver));
}

void CurlHttp::Await(std::chrono::milliseconds limit) {
    const auto allAwaited = [this] { return std::ranges::all_of(_transfers, &Transfer::awaited); };
    if (allAwaited()) {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (Perform(); !allAwaited(); Perform()) {
        // Rounded up, so that a remaining 0.4 ms counts as 1 and does not end the wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        curl_multi_poll(_multi, nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
    for (Transfer& transfer : _transfers) {
        transfer.awaited = true;
    }
}

CurlHttp::Transfer& CurlHttp::Prepare(const std::string& url, double timeoutSeconds) {
    Transfer& transfer = _transfers.emplace_back(_multi, timeoutSeconds);
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    // Makes a status of 400 or more a failed transfer instead of a body to read.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a request blocks until its name look-up has ended.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.received);
    return transfer;
}

void CurlHttp::Perform() {
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        const auto transfer = std::ranges::find(_transfers, message->easy_handle, &Transfer::easy);
        if (message->msg == CURLMSG_DONE && transfer != _transfers.end()) {
            transfer->Finish(message->data.result == CURLE_OK);
        }
    }
    _transfers.remove_if(std::mem_fn(&Transfer::IsOver));
}

}  // namespace scrapline
