#include "engine/base/Required.hpp"
#include "server/MarketTest.hpp"
#include "support/Mutate.hpp"

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>

namespace Deepcall::Testing {
namespace {

/// Ann has goods in slot 0. Time has passed since, so that even the use of a token would show as a change.
class Refusal : public MarketTest {
protected:
    Refusal() {
        ListStones(pAnn, 0);
        pMarket.AdvanceClock(1);
    }

    /// Differs whenever the server has committed a change in between.
    std::int64_t DataVersion() {
        auto version = mWatcher.Select("PRAGMA data_version");
        version.Next();
        return version.Number(0);
    }

    /// Sends what the game's client never would, and answers the start of the reply: nothing after a hang-up.
    std::string SendRaw(const std::string& bytes) const {
        std::signal(SIGPIPE, SIG_IGN);
        const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
        const std::unique_ptr<BIO, decltype(&BIO_free_all)> stream(BIO_new_ssl_connect(tls.get()), BIO_free_all);
        const std::string authority = Engine::Required(Engine::Url::Parse(pMarket.Endpoint().address)).Authority();
        BIO_set_conn_hostname(stream.get(), authority.c_str());
        EXPECT_GT(BIO_write(stream.get(), bytes.data(), static_cast<int>(bytes.size())), 0);
        std::string status(std::size("HTTP/1.1 200") - 1, ' ');
        status.resize(std::max(BIO_read(stream.get(), status.data(), static_cast<int>(status.size())), 0));
        return status;
    }

private:
    Market::Database mWatcher{pMarket.DatabaseFile()};
};

TEST_F(Refusal, HasItsCodeAndChangesNothing) {
    const auto list = [this](std::string_view params) { return Target(pAnn, "R0100", params); };
    const auto upload = [this](std::string_view layout) { return Target(pAnn, "R0010", Profile(layout)); };
    const auto place = [&](std::string_view rest) {
        return upload(fmt::format(R"({{"items":[{{"tp":4,"id":1,"cn":1,"x":1{}}}]}})", rest));
    };
    const std::pair<std::string, std::string> cases[]{
        {"210", "api1/R0001?ov=1&av=1&n=Old"},
        {"210", "api1/R0102?ov=1&at=" + pAnn.at},
        {"302", Target({""}, "R0011")},
        {"302", Target({pAnn.rt}, "R0102")},
        {"320", Target(pBob, "R0107", "id=2&gd=120")},
        {"322", Target(pBob, "R0107", "id=1&gd=-1")},
        {"900", Target(pBob, "R0107", "id=1")},
        {"900", Target(pBob, "R0107", "id=1&gd=9223372036854775808")},
        {"900", Target(pAnn, "R0104")},
        {"900", "api1/R0001?ov=1&av=2"},
        {"900", "api1/R0001?ov=1&av=2&n=a&n=b"},
        {"900", "api1/R0001?ov=1&av=2&n=%e"},
        {"900", "api1/R0001?ov=1&av=2&n=%-1"},
        {"900", "api1/R0001?ov=1&av=2&n=" + std::string(2000, 'n')},
        {"900", "api1/R0003?ov=1&av=2&rt=" + pAnn.at},
        {"900", list("bi=0&it=3&id=1&p=1&n=1")},
        {"900", list("bi=3&it=3&id=1&p=1&n=1")},
        {"900", list("bi=-1&it=3&id=1&p=1&n=1")},
        {"900", list("bi=1&it=4&id=1&p=1&n=1")},
        {"900", list("bi=1&it=3&id=-1&p=1&n=1")},
        {"900", list("bi=1&it=3&id=65&p=1&n=1")},
        {"900", list("bi=1&it=3&id=76&p=1&n=1")},
        {"900", list("bi=1&it=3&id=1&p=0&n=1")},
        {"900", list("bi=1&it=3&id=1&p=1000000&n=1")},
        {"900", list("bi=1&it=3&id=1&p=1x&n=1")},
        {"900", list("bi=1&it=3&id=1&p=1&n=0")},
        {"900", list("bi=1&it=3&id=1&p=1&n=11")},
        {"900", list("bi=1&it=3&id=71&p=1&n=6")},
        {"900", Target(pAnn, "R0101", "bi=1")},
        {"900", Target(pBob, "R0101", "bi=0")},
        {"900", Target(pBob, "R0105", "si=3")},
        {"900", Target(pBob, "R0106", "si=0")},
        {"900", upload("")},
        {"900", upload("[[]]")},
        {"900", upload(R"({"items":[7]})")},
        {"900", upload(std::string(100'000, '['))},
        {"900", place("")},
        {"900", place(R"(,"y":1.5)")},
        {"900", place(R"(,"y":1,"so":[[]])")},
        {"900", place(R"(,"y":1,"\"":1)")},
    };
    const auto before = DataVersion();
    for (const auto& [code, target] : cases) {
        EXPECT_EQ(Fetch(target).body, fmt::format(R"({{"r":"{}"}})", code)) << target.substr(0, 200);
        ASSERT_EQ(DataVersion(), before) << target.substr(0, 200);
    }
    EXPECT_EQ(CodeOf(Fetch(place(R"(,"y":1)")).body), "100");
    EXPECT_NE(DataVersion(), before);
}

TEST_F(Refusal, OrSuccessAnswersEveryMutatedRequest) {
    const std::pair<const char*, std::string> requests[]{
        {"R0001", "n=%e5%8b%87+a"},
        {"R0003", "rt=" + pAnn.rt},
        {"R0010", Profile(R"({"items":[{"tp":5,"id":2,"cn":1,"x":3,"y":4,"so":[1],"pv":[10,20]}]})")},
        {"R0100", "bi=1&it=3&id=7&p=50&n=1"},
        {"R0101", "bi=1"},
        {"R0105", "si=1"},
        {"R0106", "si=1"},
        {"R0107", "id=1&gd=120"},
    };
    // Without TLS in between, for speed and so that any byte gets through.
    std::int64_t now = 1'700'000'000;
    Market::Service service(pMarket.DatabaseFile(), [&now] { return ++now; });
    std::mt19937 random(12);
    int successes = 0;
    for (int round = 0; round < 5000; ++round) {
        const auto& [code, params] = requests[random() % std::size(requests)];
        const Player& player = random() % 2 ? pAnn : pBob;
        const std::string target = round % 4 ? "/" + Target(player, code, Mutate(params, random))
                                             : Mutate("/" + Target(player, code, params), random);
        const auto before = DataVersion();
        if (CodeOf(*service.Answer(target, "127.0.0.1")) == "100")
            ++successes;
        else
            ASSERT_EQ(DataVersion(), before) << target;
    }
    EXPECT_GT(successes, 100);
    EXPECT_EQ(CodeOf(Ask(pBob, "R0105", "si=1")), "100");
    EXPECT_EQ(CodeOf(Ask(pBob, "R0103")), "100");
}

TEST_F(Refusal, MeetsARequestBeyondTheSizeLimitButNotTheFullestHome) {
    const auto padded = [this](std::size_t bytes) { return Target(pAnn, "R0011", "pad=" + std::string(bytes, 'x')); };
    const auto before = DataVersion();
    EXPECT_NE(Fetch(padded(Market::HttpsListener::MaxRequestBytes)).error, "");
    EXPECT_EQ(DataVersion(), before);
    EXPECT_EQ(CodeOf(Fetch(padded(2 << 20)).body), "100");
}

TEST_F(Refusal, MeetsABodyOrAnOutsizeFieldAndTheServerGoesOn) {
    const std::string requestLine = "GET /" + Target(pAnn, "R0011") + " HTTP/1.1\r\n";
    const auto before = DataVersion();
    EXPECT_EQ(SendRaw(requestLine + "X: " + std::string(70'000, 'x') + "\r\n\r\n"), "");
    EXPECT_EQ(SendRaw(requestLine + "Transfer-Encoding: chunked\r\n\r\n1;endless"), "HTTP/1.1 400");
    EXPECT_EQ(DataVersion(), before);
    EXPECT_EQ(SendRaw(requestLine + "\r\n"), "HTTP/1.1 200");
}

TEST(Listener, HangsUpOnASilentClient) {
    const TempFolder keys;
    const Market::HttpsListener listener({.timeout = std::chrono::milliseconds(50)},
                                         Market::Identity::LoadOrCreate(keys.Path()).file, nullptr);
    const sockaddr_in address{AF_INET, htons(listener.Port()), {htonl(INADDR_LOOPBACK)}};
    pollfd client{socket(AF_INET, SOCK_STREAM, 0), POLLRDHUP};
    ASSERT_EQ(connect(client.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(poll(&client, 1, 10'000), 1);
    close(client.fd);
}

} // namespace
} // namespace Deepcall::Testing
