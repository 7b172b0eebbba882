/*
 * Runs the HTTP client against a server on the same machine and checks redirects, limits,
 * failures, timeouts and encoding. A request comes back unfinished and is completed while the
 * client is awaited or polled, with the outcome written into the shared request object.
 */
#include "platform/desktop/http/CurlHttp.h"

#include <gtest/gtest.h>

#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

namespace scrapline {
namespace {

using namespace std::chrono_literals;

class CurlHttpTest : public testing::Test {
protected:
    // Even a malformed address must not finish inside Get, so callers see one order of events.
    // Returns a copy of the finished request.
    HttpRequest Fetch(const std::string& url) {
        const auto request = http.Get(url, 5.0F);
        EXPECT_FALSE(request->done);
        http.Await(30s);
        EXPECT_TRUE(request->done);
        return *request;
    }

    LoopbackServer server;
    CurlHttp http;
};

TEST_F(CurlHttpTest, FollowsARedirectToTheLargestBodyAllowed) {
    server.Redirect("/old", server.Url() + "new");
    server.Reply("/new", std::string(CurlHttp::MaxBodySize, 'x'));
    const HttpRequest request = Fetch(server.Url() + "old");
    EXPECT_TRUE(request.success);
    EXPECT_EQ(request.body.size(), CurlHttp::MaxBodySize);
}

TEST_F(CurlHttpTest, ReportsEveryKindOfFailure) {
    const TemporaryFolder folder;
    folder.Write("secret", "text");
    // The file exists and can be read, so its failure, directly or through the redirect, comes
    // from the scheme being refused.
    const std::string localFile = "file://" + folder.PathOf("secret");
    server.Reply("/error", "sorry", 500);
    server.Reply("/huge", std::string(CurlHttp::MaxBodySize + 1, 'x'));
    server.Redirect("/escape", localFile);

    for (const std::string& url : {server.Url() + "error", server.Url() + "huge", server.Url() + "escape", localFile,
                                   LoopbackServer::DeadUrl(), std::string("not a url")}) {
        const HttpRequest request = Fetch(url);
        EXPECT_FALSE(request.success) << url;
        EXPECT_EQ(request.body, "") << url;
    }
}

TEST_F(CurlHttpTest, OnlyAGetTimesOutAndOnTheCallersClock) {
    server.NeverAnswer("/silent");
    const auto get = http.Get(server.Url() + "silent", 5.0F);
    auto post = http.Post(server.Url() + "silent", {});
    http.Await(20ms);
    // Poll is told how much time has passed: 4.9 stays below the limit of 5 and another 0.2
    // exceeds it, without any real waiting.
    http.Poll(4.9);
    EXPECT_FALSE(get->done);
    http.Poll(0.2);
    EXPECT_TRUE(get->done);
    EXPECT_FALSE(get->success);

    http.Poll(1e6);
    EXPECT_FALSE(post->done);
    // Letting go of the last handle abandons the request, and the next Poll clears it away.
    post.reset();
    http.Poll(0.0);
    EXPECT_FALSE(http.IsBusy());
}

TEST_F(CurlHttpTest, SendsQueriesUntouchedAndFormsEscaped) {
    http.Send(server.Url() + "stats?a=1,5&b=%26");
    const auto post = http.Post(server.Url() + "form", {{"text", "a&b=\xC3\xA9 +"}, {"empty", ""}});
    http.Await(30s);

    EXPECT_EQ(server.Requests("/stats").at(0).target, "/stats?a=1,5&b=%26");
    const LoopbackServer::Request form = server.Requests("/form").at(0);
    EXPECT_EQ(form.method, "POST");
    EXPECT_EQ(form.contentType, "application/x-www-form-urlencoded");
    // A space becomes %20 and not a plus sign, and an empty field keeps its name.
    EXPECT_EQ(form.body, "text=a%26b%3D%C3%A9%20%2B&empty=");
    EXPECT_TRUE(post->success);
}

}  // namespace
}  // namespace scrapline
