/*
 * Runs an HTTP server on a thread of its own and answers from a table of routes that the test can
 * change at any time. The request handler and the public methods meet in State, where one mutex
 * guards the routes, the recorded requests and the stop flag. Shutting down has to release the
 * handlers that are holding back an answer before it waits for the server's thread.
 */
#include "support/LoopbackServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace scrapline {
namespace {

constexpr const char* Address = "127.0.0.1";

struct Route {
    std::string body;
    int status = 200;
    std::string location;
    bool silent = false;
};

}  // namespace

struct LoopbackServer::State {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the route is looked at, so a request that never gets an answer is listed
        // too.
        requests.push_back({request.method, request.target, request.get_header_value("Content-Type"), request.body});
        // The key is the path without its query, and an unknown path gets a default Route. The
        // copy keeps this request's answer fixed if the route is replaced while it waits.
        const Route route = routes[request.path];
        if (route.silent) {
            // The wait releases the mutex, so other requests and the test can go on meanwhile.
            stopped.wait(lock, [this] { return stopping; });
        }
        response.status = route.status;
        response.set_content(route.body, "application/octet-stream");
        response.set_header("Connection", "close");
        if (!route.location.empty()) {
            // This also changes the status from 200 to 302.
            response.set_redirect(route.location);
        }
    }

    void Set(const std::string& path, Route route) {
        const std::scoped_lock lock(mutex);
        routes[path] = std::move(route);
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Route> routes;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    // Makes clients that honour this variable connect directly instead of through a proxy. It
    // applies to the whole process.
    setenv("no_proxy", Address, 1);
    const auto handler = [state = _state.get()](const httplib::Request& request, httplib::Response& response) {
        state->Handle(request, response);
    };
    // An idle connection that is kept alive would hold up the server's end.
    _state->server.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
    _state->port = _state->server.bind_to_any_port(Address);
    if (_state->port < 0) {
        throw std::runtime_error("The loopback server found no port");
    }
    // Listening blocks until the server is stopped, hence the thread.
    _state->thread = std::thread([state = _state.get()] { state->server.listen_after_bind(); });
    // A server that is not running yet would miss being stopped.
    while (!_state->server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(_state->mutex);
        // Set under the mutex, so that a handler cannot miss it between testing the flag and
        // falling asleep.
        _state->stopping = true;
    }
    _state->stopped.notify_all();
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://{}:{}/", Address, _state->port);
}

void LoopbackServer::Reply(const std::string& path, std::string body, int status) {
    _state->Set(path, {.body = std::move(body), .status = status});
}

void LoopbackServer::Redirect(const std::string& path, std::string location) {
    _state->Set(path, {.location = std::move(location)});
}

void LoopbackServer::NeverAnswer(const std::string& path) {
    // Replaces the whole route. A later Reply frees new requests only, as those already waiting
    // hold their own copy.
    _state->Set(path, {.silent = true});
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& prefix) const {
    const std::scoped_lock lock(_state->mutex);
    std::vector<Request> found;
    // Compares the target with its query, so "/a" also finds "/ab" and "/a?x=1".
    std::ranges::copy_if(_state->requests, std::back_inserter(found),
                         [&](const Request& request) { return request.target.starts_with(prefix); });
    return found;
}

}  // namespace scrapline
