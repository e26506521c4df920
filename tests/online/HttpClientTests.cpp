/*
 * Checks the address helpers on plain strings and the HTTPS client against scripted servers run by
 * the test itself. A test queues the bytes to be answered, hands over a request, waits for the
 * client to fall idle, then compares the reply with what the server received. Completions run on
 * the client's worker thread and write to the test's locals, so those may be read only after that
 * wait. The time-out tests exploit the same thread: a completion that sleeps keeps every other
 * request from moving on.
 */
#include "engine/net/HttpClient.hpp"
#include "engine/net/Url.hpp"
#include "support/ScriptedServer.hpp"

#include <gmock/gmock.h>

#include <atomic>
#include <optional>
#include <thread>

namespace Deepcall::Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

class Https : public testing::Test {
protected:
    // Turns the asynchronous request into a blocking one. The lambdas capture locals by reference,
    // which holds because the wait ends before they go out of scope. Replies are gathered in a
    // vector so that a second completion fails the count, and `at(0)` throws if none came instead
    // of reading past the end.
    HttpResponse Fetch(const ServerEndpoint& endpoint, const std::string& target = "") {
        std::vector<HttpResponse> responses;
        pClient.Get(
            endpoint.address + target,
            [&](const Certificate& shown) { return shown.fingerprint == endpoint.fingerprint; },
            [&](const HttpResponse& response) { responses.push_back(response); });
        pClient.WaitUntilIdle();
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    /// Hands the request to `address` over, then after `busyAfter` another whose completion keeps the worker busy for
    /// `busy`, and gives the first one's single reply.
    HttpResponse FetchBesideABusyWorker(const std::string& address, std::chrono::milliseconds busyAfter,
                                        std::chrono::milliseconds busy) {
        const auto anyCertificate = [](const Certificate&) { return true; };
        std::vector<HttpResponse> responses;
        pClient.Get(address, anyCertificate, [&](const HttpResponse& response) { responses.push_back(response); });
        std::this_thread::sleep_for(busyAfter);
        pServer.QueueReply("{}");
        // This completion sleeps on the worker thread, so from about `busyAfter` until `busyAfter
        // + busy` the first request can neither progress nor be timed out.
        pClient.Get(pServer.Endpoint().address, anyCertificate,
                    [&](const HttpResponse&) { std::this_thread::sleep_for(busy); });
        pClient.WaitUntilIdle();
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    // Members are destroyed in reverse order, so the client goes while its server still exists.
    ScriptedServer pServer;
    HttpClient pClient;
};

TEST(Url, EscapesWithLowerCaseDigitsAndAPlusForASpace) {
    // Escaping works byte by byte: 勇 is three bytes in UTF-8 and gives three escapes. A space
    // becomes a plus, which is why a literal plus has to become %2b below.
    EXPECT_EQ(Url::Escape("aZ09*()~-_. 勇\x7f\n"), "aZ09*()~-_.+%e5%8b%87%7f%0a");
    EXPECT_EQ(Url::Escape(R"(@&;:<>=?"'/\!#%+$,{}|^[]`)"),
              "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60");
}

TEST(Url, SplitsAnHttpsAddressAndNothingElse) {
    const auto parts = [](std::string_view address) {
        const auto url = Url::Parse(address);
        return url ? fmt::format("{} {} {} {}", url->host, url->port, url->target, url->Authority()) : "none";
    };
    // Port 443 is filled in when absent and left out of the authority again. An IPv6 host loses
    // its brackets but regains them in the authority, where port 8 is kept.
    EXPECT_EQ(parts("https://a.example/x?y=:/"), "a.example 443 /x?y=:/ a.example");
    EXPECT_EQ(parts("https://[::1]:8/"), "::1 8 / [::1]:8");
    // Port 65536 is one past the largest. The line break in the last address would end the request
    // line and begin a header of its own.
    for (const auto* address : {"", "api1/R0001", "http://a/", "https:///", "https://a:65536/", "https://a/\r\nX: y"})
        EXPECT_EQ(parts(address), "none") << address;
}

TEST_F(Https, SendsTheTargetUntouchedAndReadsAChunkedReply) {
    pServer.QueueBytes("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n1\r\nc\r\n0\r\n\r\n");
    EXPECT_EQ(Fetch(pServer.Endpoint(), "a/../b?c=%7b+~").body, "abc");
    EXPECT_THAT(pServer.Received(), ElementsAre(StartsWith("GET /a/../b?c=%7b+~ HTTP/1.1\r\nHost: 127.0.0.1:")));
}

TEST_F(Https, AServerWithAnotherCertificateGetsNoByteOfTheRequest) {
    pServer.QueueReply("{}");
    // The expected fingerprint differs from the server's, so the check in `Fetch` says no during
    // the handshake. One queued reply serves both connections, since the refused one brings no
    // request to answer and is recorded as an empty string.
    const HttpResponse refused = Fetch({pServer.Endpoint().address, std::string(40, 'A')}, "secret");
    EXPECT_NE(refused.error, "");
    EXPECT_FALSE(refused.isSent);
    // The server takes one connection after the other, so it has finished with the first when it answers this one.
    const HttpResponse answered = Fetch(pServer.Endpoint());
    EXPECT_EQ(answered.body, "{}");
    EXPECT_TRUE(answered.isSent);
    EXPECT_THAT(pServer.Received(), ElementsAre("", StartsWith("GET / ")));
}

TEST_F(Https, OffersX25519ThenP256AndNoOtherKeyExchange) {
    for (const auto& [groups, body] : {std::pair{"P-384:P-521", ""}, {"X25519", "{}"}, {"P-256", "{}"}}) {
        pServer.OnlySpeaks(groups);
        pServer.QueueReply("{}");
        const HttpResponse response = Fetch(pServer.Endpoint());
        EXPECT_EQ(response.body, body) << groups;
        // A failed handshake must report an error and nothing sent, a successful one the reverse,
        // so a single comparison covers all three rounds.
        EXPECT_EQ(response.isSent, response.error.empty()) << groups;
    }
}

TEST_F(Https, AnythingButAWholeSuccessfulReplyIsAnErrorAndIsNotRetried) {
    // Among these, a redirect is not followed, a body of 2 bytes falls short of the 20 promised,
    // and a reply with neither a length nor chunks cannot be told from one that was cut off.
    const std::string answers[]{
        "",
        "\x16\xff garbage\r\n\r\n",
        "HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\n{}",
        "HTTP/1.1 302 Found\r\nLocation: /\r\nContent-Length: 0\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n{}",
        "HTTP/1.1 200 OK\r\nContent-Length: 999999999999\r\n\r\n{}",
        "HTTP/1.1 200 OK\r\n\r\n{}",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX: " + std::string(70'000, 'x') + "\r\n\r\n",
    };
    for (const auto& answer : answers) {
        pServer.QueueBytes(answer);
        EXPECT_NE(Fetch(pServer.Endpoint()).error, "") << answer;
    }
    // Eight answers, eight connections: a retry or a followed redirect would add another.
    EXPECT_EQ(pServer.Received().size(), std::size(answers));
}

TEST_F(Https, ADeadServerFailsUnsentAndASilentOneTimesOutWithTheRequestSent) {
    // The temporary server is gone at the end of this statement, so its address leads nowhere.
    const ServerEndpoint dead = ScriptedServer().Endpoint();
    const HttpResponse refused = Fetch(dead);
    EXPECT_NE(refused.error, "");
    EXPECT_FALSE(refused.isSent);
    pClient.SetTimeout(100ms);
    const HttpResponse silence = Fetch(pServer.Endpoint());
    EXPECT_EQ(silence.error, "the request timed out");
    EXPECT_TRUE(silence.isSent);
}

TEST_F(Https, ARequestHandedOverWhileTheWorkerIsBusyTimesOutCountedFromTheHandOver) {
    constexpr auto Busy = 1500ms;
    constexpr auto Timeout = 1000ms;
    std::atomic<bool> isBusy = false;
    std::optional<std::chrono::steady_clock::time_point> endedAt;
    const auto anyCertificate = [](const Certificate&) { return true; };
    pServer.QueueReply("{}");
    pClient.Get(pServer.Endpoint().address, anyCertificate, [&](const HttpResponse&) {
        isBusy = true;
        std::this_thread::sleep_for(Busy);
    });
    while (!isBusy)
        std::this_thread::sleep_for(1ms);
    pClient.SetTimeout(Timeout);
    const auto handedOverAt = std::chrono::steady_clock::now();
    pClient.Get(pServer.Endpoint().address, anyCertificate,
                [&](const HttpResponse&) { endedAt = std::chrono::steady_clock::now(); });
    pClient.WaitUntilIdle();
    ASSERT_TRUE(endedAt);
    // A caller that waits on the time-out from the hand-over, as a held trade does, must not see the request outlast it
    // by the time that the worker was busy.
    EXPECT_LT(*endedAt - handedOverAt, Busy + Timeout / 2);
}

TEST_F(Https, NoByteLeavesOnceTheTimeOutHasPassedEvenWhenTheHandshakeEndedBeforeIt) {
    // The server's Finished arrives while another completion keeps the worker busy beyond the time-out; the worker
    // then finds the handshake done and the time-out passed at once.
    constexpr auto Hold = 400ms;
    constexpr auto BusyAfter = 150ms;
    constexpr auto Busy = 1500ms;
    constexpr auto Timeout = 800ms;
    constexpr int Tries = 2;
    ScriptedServer late;
    late.HoldLastHandshakeMessage(Hold);
    pClient.SetTimeout(Timeout);
    for (int attempt = 1; attempt <= Tries; ++attempt) {
        // In milliseconds from the hand-over: the worker falls asleep near 150, the server's last
        // message comes near 400, the time-out passes at 800, and the worker wakes near 1650 to
        // find both.
        const HttpResponse response = FetchBesideABusyWorker(late.Endpoint().address, BusyAfter, Busy);
        EXPECT_EQ(response.error, "the request timed out") << attempt;
        EXPECT_FALSE(response.isSent) << attempt;
        const auto until = std::chrono::steady_clock::now() + 2s;
        while (late.Received().size() < static_cast<std::size_t>(attempt) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(1ms);
        EXPECT_EQ(late.Received().size(), static_cast<std::size_t>(attempt));
        // `Each` also matches an empty list, so the size is checked first.
        EXPECT_THAT(late.Received(), testing::Each("")) << attempt;
    }
}

TEST_F(Https, NoPieceOfALargeRequestLeavesOnceTheTimeOutHasPassed) {
    // The server reads the first bytes, then none until well past the time-out, while the rest of the request waits
    // in the kernels' buffers and the client's own. Another completion keeps the worker busy as the time-out passes.
    constexpr auto Timeout = 500ms;
    constexpr auto BusyAfter = 100ms;
    constexpr auto Busy = 700ms;
    constexpr auto Stall = 1500ms;
    // The request must be too long to leave whole before the time-out, else its end would arrive
    // and the last check would fail.
    constexpr std::size_t TargetBytes = 1 << 20;
    ScriptedServer slow;
    slow.StallReading(Stall);
    pClient.SetTimeout(Timeout);
    const HttpResponse response =
        FetchBesideABusyWorker(slow.Endpoint().address + std::string(TargetBytes, 'x'), BusyAfter, Busy);
    EXPECT_EQ(response.error, "the request timed out");
    EXPECT_TRUE(response.isSent);
    const auto until = std::chrono::steady_clock::now() + 3s;
    while (slow.Received().empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(slow.Received().size(), 1u);
    // Each check is on a figure: the request itself is too long to be shown.
    const std::string received = slow.Received()[0];
    EXPECT_TRUE(received.starts_with("GET /xxx")) << received.size() << " bytes";
    // The request line's end never came, so what was still unsent at the time-out was dropped.
    EXPECT_EQ(received.find(" HTTP/1.1\r\n"), std::string::npos) << received.size() << " bytes";
}

TEST_F(Https, DestroyingTheClientDropsARequestUnderWay) {
    bool completed = false;
    {
        HttpClient client;
        client.Get(
            pServer.Endpoint().address, [](const Certificate&) { return true; },
            [&](const HttpResponse&) { completed = true; });
        // No reply is queued, so the request cannot complete by itself; once the server has it,
        // the client is destroyed with it pending.
        while (pServer.Received().empty())
            std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(completed);
}

} // namespace
} // namespace Deepcall::Testing
