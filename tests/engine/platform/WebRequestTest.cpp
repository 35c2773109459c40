/*
 * Runs WebRequest against a loopback server and checks how each outcome reaches the caller. A
 * callback given to get runs when the test pumps MainThreadDispatcher::runPending, and writes into
 * locals captured by reference. There are two ways to wait: fetch pumps until the answer arrives,
 * while other tests block in waitAll and then pump once, which shows that finishing a request and
 * answering it are separate steps. The dispatcher and the set of requests are reached through
 * static functions, so the fixture's teardown resets both between tests.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/WebRequest.h"
#include "engine/testing/LoopbackServer.h"

using engine::MainThreadDispatcher;
using engine::WebRequest;
using engine::WebResponse;
using Kind = engine::WebResponse::ResultKind;

namespace {

using engine::testing::LoopbackServer;

// Pumps the dispatcher as the frame loop would, until the answer arrives.
std::optional<WebResponse> fetch(const std::string& url) {
    std::optional<WebResponse> got;
    auto request = WebRequest::get(url, [&](const WebResponse& r) { got = r; });
    EXPECT_FALSE(got.has_value());  // never answered inside the call
    // The deadline turns a request that never answers into a failed expectation and an empty
    // optional instead of a hang. Callers therefore ASSERT on the result before they dereference
    // it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!got && std::chrono::steady_clock::now() < deadline) {
        MainThreadDispatcher::runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(request->isDone());
    return got;
}
}  // namespace

class WebRequestTest : public ::testing::Test {
protected:
    // Requests are shut down before the queue is cleared. The other way round, a request finishing
    // in between could leave its callback queued for the next test, pointing at locals that are
    // gone.
    void TearDown() override {
        WebRequest::shutdown();
        MainThreadDispatcher::clear();
    }
};

TEST_F(WebRequestTest, TellsSuccessFromHttpErrorFromConnectionFailure) {
    // The explicit length of 7 keeps the whole body: three escaped bytes and four letters. Built
    // from a plain C string it would end at the leading zero byte and be empty.
    const std::string binary("\x00\x01\xFFrest", 7);
    LoopbackServer server({{"/ok", {200, "hello"}},
                           {"/binary", {200, binary}},
                           {"/gone", {404, "nope"}},
                           {"/broken", {500, "oops"}},
                           {"/moved", {302, "", 1, 0, "Location: /ok\r\n"}}});
    struct Case {
        std::string url;
        Kind result;
        long status;
        std::string body;
    };
    // An HttpError keeps the server's status and body, while a ConnectionError has status 0 and no
    // body. The /moved row expects what its target gives: the 302 is followed to /ok, so 200 and
    // hello come back.
    const Case cases[] = {
        {server.url("/ok"), Kind::Success, 200, "hello"},
        {server.url("/binary"), Kind::Success, 200, binary},
        {server.url("/gone"), Kind::HttpError, 404, "nope"},
        {server.url("/broken"), Kind::HttpError, 500, "oops"},
        {server.url("/moved"), Kind::Success, 200, "hello"},
        {"http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/ok", Kind::ConnectionError, 0, ""},
    };
    for (const auto& c : cases) {
        auto r = fetch(c.url);
        ASSERT_TRUE(r) << c.url;
        EXPECT_EQ(r->result, c.result) << c.url << " " << r->error;
        EXPECT_EQ(r->statusCode, c.status) << c.url;
        EXPECT_EQ(r->text(), c.body) << c.url;
        // An error text is present exactly when the result is not Success, so a 404 carries a
        // message as well as its body.
        EXPECT_EQ(r->error.empty(), c.result == Kind::Success) << c.url << " " << r->error;
    }
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsAreFetchedAndFollowed) {
    LoopbackServer server({{"/to-file", {302, "", 1, 0, "Location: file:///etc/passwd\r\n"}},
                           {"/to-ftp", {301, "", 1, 0, "Location: ftp://127.0.0.1/x\r\n"}}});
    for (const std::string& url : {std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/"),
                                   std::string("gopher://127.0.0.1/"), std::string("/etc/passwd"), std::string("")}) {
        auto r = fetch(url);
        ASSERT_TRUE(r) << url;
        EXPECT_EQ(r->result, Kind::ConnectionError) << url;
        EXPECT_TRUE(r->bytes.empty()) << url;
    }
    // Counted before the redirect cases below, which do reach the server.
    EXPECT_EQ(server.requests(), 0);
    for (const char* path : {"/to-file", "/to-ftp"}) {
        auto r = fetch(server.url(path));
        ASSERT_TRUE(r) << path;
        EXPECT_EQ(r->result, Kind::ConnectionError) << path << " " << r->error;
        EXPECT_TRUE(r->bytes.empty()) << path;
    }
}

TEST_F(WebRequestTest, ManyRequestsAtOnceAllAnswerOnTheMainThread) {
    LoopbackServer server({{"/a", {200, "A"}}, {"/b", {404, "B"}}});
    // Even, so that the alternating paths split equally: six requests for /a and six for /b, which
    // is the kRequests / 2 expected below.
    constexpr int kRequests = 12;
    int answered = 0, ok = 0, missing = 0;
    bool offMain = false;
    for (int i = 0; i < kRequests; ++i) {
        // The returned handle is dropped, yet the request must still finish and answer.
        WebRequest::get(server.url(i % 2 ? "/b" : "/a"), [&](const WebResponse& r) {
            ++answered;
            // Or-ing keeps one callback off the main thread from being hidden by later ones on it.
            offMain |= !MainThreadDispatcher::isMainThread();
            ok += r.result == Kind::Success && r.text() == "A";
            missing += r.result == Kind::HttpError && r.statusCode == 404 && r.text() == "B";
        });
    }
    WebRequest::waitAll();
    EXPECT_EQ(answered, 0);  // the answers wait for the frame
    EXPECT_EQ(WebRequest::activeCount(), 0u);
    MainThreadDispatcher::runPending();
    EXPECT_EQ(answered, kRequests);
    EXPECT_EQ(ok, kRequests / 2);
    EXPECT_EQ(missing, kRequests / 2);
    EXPECT_FALSE(offMain);
}

TEST_F(WebRequestTest, OversizedBodyAndAbortAreConnectionErrors) {
    // 5000 bytes against a limit of 1000: the response fails as a whole instead of being cut
    // short, so bytes is empty.
    LoopbackServer server({{"/big", {200, std::string(5000, 'x')}}});
    engine::WebRequestOptions small;
    small.maxBodyBytes = 1000;
    std::optional<WebResponse> got;
    WebRequest::get(server.url("/big"), [&](const WebResponse& r) { got = r; }, small);
    WebRequest::waitAll();
    MainThreadDispatcher::runPending();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result, Kind::ConnectionError);
    EXPECT_NE(got->error.find("larger than 1000"), std::string::npos) << got->error;
    EXPECT_TRUE(got->bytes.empty());

    // A listener that never accepts: the request hangs in connect or send until aborted.
    int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, the address leaves sin_port at 0, so bind picks a free port; getsockname then reads
    // the chosen port back for the URL.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(silent, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(silent, 1);
    socklen_t len = sizeof addr;
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&addr), &len);
    // Without the reset, the ConnectionError left by the first half could satisfy the checks at
    // the end.
    got.reset();
    auto request = WebRequest::get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/",
                                   [&](const WebResponse& r) { got = r; });
    // Gives the request time to get under way, so that abort meets a running one.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    request->abort();
    WebRequest::waitAll();
    MainThreadDispatcher::runPending();
    ::close(silent);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result, Kind::ConnectionError);
    EXPECT_EQ(got->error, "aborted");
}
