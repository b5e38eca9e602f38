#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/net/HttpRequestManager.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/net/UrlEscape.h"
#include "engine/testing/World.h"

namespace engine::net {
namespace {

using testing::LoopbackServer;
using Mode = LoopbackServer::Reply::Mode;
using namespace std::chrono_literals;

// Short enough to keep the time-out cases quick, yet well above the 50 ms of the slow reply that
// must still succeed.
constexpr double SHORT_TIMEOUT_SECONDS = 0.3;

// The world is declared before the manager, which is built from its App. Members are destroyed in
// reverse order, so the manager goes first and never outlives the application it uses.
class HttpRequestManagerTest : public ::testing::Test {
protected:
    // Steps frames, in real time, until the request's completion has run; fails after `limit`.
    HttpResponse SendAndWait(HttpRequest request, std::chrono::milliseconds limit = 3s) {
        // An empty optional means that no completion has run yet, which a default response could
        // not tell apart from a real one.
        std::optional<HttpResponse> result;
        m_manager->Send(request, [&result](const HttpResponse& response) { result = response; });
        // The steady clock is not moved by changes to the system time, so the limit holds.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!result && std::chrono::steady_clock::now() < deadline) {
            m_world.StepFrames(1);
            // The network needs real time, so a short sleep between frames keeps the loop from
            // spinning at full load.
            std::this_thread::sleep_for(1ms);
        }
        // ADD_FAILURE is used because the ASSERT macros return without a value and so cannot stand
        // in a function that returns a response.
        if (!result) {
            ADD_FAILURE() << "no completion for " << request.url;
            return {};
        }
        return *result;
    }

    static HttpRequest Get(const std::string& url) {
        HttpRequest request;
        request.url = url;
        request.timeoutSeconds = SHORT_TIMEOUT_SECONDS;
        return request;
    }

    engine::testing::World m_world;
    std::unique_ptr<HttpRequestManager> m_manager = std::make_unique<HttpRequestManager>(m_world.App());
};

TEST_F(HttpRequestManagerTest, LoopbackAnswersEndAsTheirErrorClassWithinTheTimeOut) {
    struct Case {
        const char* name;
        LoopbackServer::Reply reply;
        HttpErrorKind error;
        int32_t status;
        std::string body;
    };
    // Twice the 1000 bytes that each request below allows.
    const std::string big(2000, 'x');
    const std::vector<Case> cases = {
        {"ok", {200, "1.2.3"}, HttpErrorKind::None, 200, "1.2.3"},
        {"server error", {500, "boom"}, HttpErrorKind::Http, 500, "boom"},
        {"not found", {404, ""}, HttpErrorKind::Http, 404, ""},
        {"slow but in time", {200, "late", Mode::Slow, 50ms}, HttpErrorKind::None, 200, "late"},
        {"slower than the time-out", {200, "late", Mode::Slow, 2000ms}, HttpErrorKind::Timeout, 0, ""},
        {"never", {200, "", Mode::Never}, HttpErrorKind::Timeout, 0, ""},
        {"truncated", {200, "{\"variant\":\"A\",\"settings\":{}}", Mode::Truncated}, HttpErrorKind::Network, 200, ""},
        {"too large", {200, big}, HttpErrorKind::ResponseTooLarge, 200, ""},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        LoopbackServer server([&](const LoopbackServer::Received&) { return testCase.reply; });
        HttpRequest request = Get(server.BaseUrl() + "/config");
        request.maxResponseBytes = 1000;
        const auto started = std::chrono::steady_clock::now();
        const HttpResponse response = SendAndWait(request);
        const auto elapsed = std::chrono::steady_clock::now() - started;

        // An HTTP error keeps its status and body, so 500 still delivers "boom". Truncated and
        // oversized answers keep the 200 that came with the headers but lose their partial body,
        // so no caller can take half a JSON text for a whole one. A time-out reports status 0,
        // even when the server would have answered later.
        EXPECT_EQ(response.error, testCase.error) << EnumToString(response.error) << ": " << response.errorText;
        EXPECT_EQ(response.statusCode, testCase.status);
        EXPECT_EQ(response.body, testCase.body);
        // The response carries the address exactly as it was asked for, so a completion can tell
        // which request it belongs to.
        EXPECT_EQ(response.url, request.url);
        EXPECT_EQ(response.Succeeded(), testCase.error == HttpErrorKind::None);
        EXPECT_EQ(response.errorText.empty(), testCase.error == HttpErrorKind::None);
        // Lies between the 0.3 s time-out and the 2 s delay of the slowest reply: a manager that
        // waited for that reply would fail here.
        EXPECT_LT(elapsed, 1500ms);
    }
}

TEST_F(HttpRequestManagerTest, PostSendsItsFormEscapedAndQueryValuesArriveUnchanged) {
    LoopbackServer server([](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, "id-1"}; });
    // Holds the characters that split or alter a query (space, &, =, #, /, +, %) and the two UTF-8
    // bytes of an accented letter.
    const std::string tricky = "a b&c=d#e/f+g%h\xC3\xA9";
    HttpRequest request = Get(server.BaseUrl() + "/clientId?appId=" + EscapeQueryValue(tricky) + "&x=1");
    request.method = HttpMethod::Post;
    request.formFields = {{"k y", "v&w"}};

    const HttpResponse response = SendAndWait(request);

    ASSERT_TRUE(response.Succeeded()) << response.errorText;
    EXPECT_EQ(response.body, "id-1");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/clientId");
    // The server hands back decoded values, so equality means the text was escaped exactly once.
    // Escaped twice, it would arrive still holding percent codes; unescaped, the & would start a
    // new parameter and the # would cut the rest off.
    EXPECT_EQ(requests[0].query.at("appId"), tricky);
    EXPECT_EQ(requests[0].query.at("x"), "1");
    // Keys and values are escaped separately, which leaves the joining = bare. A space becomes %20
    // here, not the + that HTML forms use.
    EXPECT_EQ(requests[0].body, "k%20y=v%26w");
}

TEST(EscapeQueryValueTest, KeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(EscapeQueryValue("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(EscapeQueryValue("1.0 beta&x=y"), "1.0%20beta%26x%3Dy");
    EXPECT_EQ(EscapeQueryValue("/?#+%"), "%2F%3F%23%2B%25");
    // The length is passed because a plain literal would end at the zero byte. 0xFF is negative
    // where char is signed, so it must be treated as unsigned to give two hex digits.
    EXPECT_EQ(EscapeQueryValue(std::string("\0\xFF", 2)), "%00%FF");
    EXPECT_EQ(EscapeQueryValue(""), "");
}

TEST_F(HttpRequestManagerTest, UnreachableAndRefusedAddressesFailAsNetworkOrInvalid) {
    // A port that was just free: nothing listens there.
    int32_t closedPort = 0;
    {
        LoopbackServer server([](const LoopbackServer::Received&) { return LoopbackServer::Reply{}; });
        // The server is destroyed at the end of this block, which closes its port before the
        // request is sent.
        closedPort = server.Port();
    }
    EXPECT_EQ(SendAndWait(Get("http://127.0.0.1:" + std::to_string(closedPort) + "/")).error, HttpErrorKind::Network);
    // Other schemes and text without a scheme are refused as invalid, not as network errors. The
    // refusal still arrives through the completion, so callers handle it in the same place as any
    // other failure.
    EXPECT_EQ(SendAndWait(Get("ftp://127.0.0.1/file")).error, HttpErrorKind::InvalidRequest);
    EXPECT_EQ(SendAndWait(Get("file:///etc/passwd")).error, HttpErrorKind::InvalidRequest);
    EXPECT_EQ(SendAndWait(Get("not an address")).error, HttpErrorKind::InvalidRequest);
}

// Certificates are always verified; with a plain-HTTP server behind an https address the TLS
// handshake itself fails, and the request ends as a network error, never as a plain-text answer.
TEST_F(HttpRequestManagerTest, HttpsToAServerWithoutTlsIsRefused) {
    LoopbackServer server([](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, "plain"}; });
    const HttpResponse response = SendAndWait(Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/"));
    EXPECT_EQ(response.error, HttpErrorKind::Network) << response.errorText;
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpRequestManagerTest, CompletionsRunOnlyWhenPolledAndCountWhatIsInFlight) {
    LoopbackServer server([](const LoopbackServer::Received& received) {
        return LoopbackServer::Reply{200, received.path};
    });
    std::vector<std::string> bodies;
    m_manager->Send(Get(server.BaseUrl() + "/a"), [&](const HttpResponse& r) { bodies.push_back(r.body); });
    m_manager->Send(Get(server.BaseUrl() + "/b"), [&](const HttpResponse& r) { bodies.push_back(r.body); });
    // Both requests count from the moment Send returns, before any poll.
    EXPECT_EQ(m_manager->InFlightCount(), 2);
    // Long enough for both local answers to arrive, so an empty list shows that they are being
    // held back and are not merely late.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(bodies.empty()) << "completions run on the main thread's poll only";

    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (bodies.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        m_world.StepFrames(1);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(m_manager->InFlightCount(), 0);
    // The two requests run side by side and may finish in either order, so the bodies are sorted
    // before they are compared.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{"/a", "/b"}));
}

TEST_F(HttpRequestManagerTest, ACompletionMaySendAgainAndAThrowingOneIsLogged) {
    // Answers come from this function and not from a socket, so plain words can serve as
    // addresses. Echoing the address in the body records whose completion ran.
    auto transport = std::make_shared<ScriptedTransport>([](const HttpRequest& request) {
        HttpResponse response;
        response.statusCode = 200;
        response.body = request.url;
        return response;
    });
    HttpRequestManager manager(m_world.App(), transport);
    std::vector<std::string> seen;
    // The completion sends first and throws afterwards, so the new request must survive the
    // exception, and the third completion must still run after it.
    manager.Send(Get("first"), [&](const HttpResponse& response) {
        seen.push_back(response.body);
        manager.Send(Get("second"), [&](const HttpResponse& again) { seen.push_back(again.body); });
        throw std::runtime_error("listener fault");
    });
    manager.Send(Get("third"), [&](const HttpResponse& response) { seen.push_back(response.body); });

    manager.Poll();
    // A request sent from within a completion waits for a later poll, even when its answer is
    // ready at once. Otherwise a completion that keeps sending could hold a single poll forever.
    // That is why one request is still in flight.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(manager.InFlightCount(), 1);
    EXPECT_TRUE(m_world.Logs().Contains(LogLevel::Exception, "listener fault"));
    // Stepping a frame polls this manager as well, with no direct call to Poll.
    m_world.StepFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "third", "second"}));
    EXPECT_EQ(manager.InFlightCount(), 0);
}

TEST_F(HttpRequestManagerTest, DestroyingTheManagerAbortsRequestsInFlightWithoutCallingThem) {
    LoopbackServer server([](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, "", Mode::Never}; });
    bool called = false;
    HttpRequest request = Get(server.BaseUrl() + "/never");
    // With a 30 s time-out against a server that never answers, finishing within 2 s can only come
    // from the abort.
    request.timeoutSeconds = 30.0;
    m_manager->Send(request, [&](const HttpResponse&) { called = true; });
    // Gives the request time to get under way, so that destruction meets one that is really in
    // flight.
    std::this_thread::sleep_for(50ms);
    const auto started = std::chrono::steady_clock::now();
    m_manager.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    // Frames run after the manager is gone, to show that nothing left behind in the application
    // still delivers the completion.
    m_world.StepFrames(2);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine::net
