/*
 * Sends requests that must be refused, from wrong parameters and impossible homes to random
 * mutations and malformed HTTP, and checks both the answer and that nothing was written. The
 * second check rests on SmallDisk: the server runs on its file system layer, and a test compares
 * the count of tried writes before and after a request. Requests that succeed stand beside the
 * refused ones, to show that a refusal comes from the detail that differs. A last test, without
 * the fixture, has a bare listener hang up on a client that says nothing.
 */
#include "engine/base/Required.hpp"
#include "server/MarketTest.hpp"
#include "server/SmallDisk.hpp"
#include "support/Mutate.hpp"

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <optional>

namespace Deepcall::Testing {
namespace {

/// Ann has goods in slot 0. Time has passed since, so that even the use of a token would show as a change. The server
/// keeps its files on a disk that counts their writes.
class Refusal : public MarketTest {
protected:
    // The member pDisk is built before this body runs, so its layer is registered by the time the
    // options name it. Listing writes too, so it is done here, before a test takes its first
    // count.
    Refusal() {
        pMarket.Stop();
        pMarket.SetServiceOptions({.fileSystem = SmallDisk::Name});
        pMarket.Start();
        ListStones(pAnn, 0);
        pMarket.AdvanceClock(1);
    }

    /// Differs whenever the server has written to the database or its log in between, which it holds alone.
    std::int64_t DataVersion() const { return pDisk.Writes(); }

    /// Sends what the game's client never would, and answers the start of the reply: nothing after a hang-up.
    std::string SendRaw(const std::string& bytes) const {
        // The server may hang up while the request is still being sent. Writing to a closed socket
        // raises this signal, which by default would end the whole test program.
        std::signal(SIGPIPE, SIG_IGN);
        const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
        const std::unique_ptr<BIO, decltype(&BIO_free_all)> stream(BIO_new_ssl_connect(tls.get()), BIO_free_all);
        const std::string authority = Engine::Required(Engine::Url::Parse(pMarket.Endpoint().address)).Authority();
        BIO_set_conn_hostname(stream.get(), authority.c_str());
        // The stream is not connected yet: this first write also makes the connection and the TLS
        // handshake.
        EXPECT_GT(BIO_write(stream.get(), bytes.data(), static_cast<int>(bytes.size())), 0);
        // Without the terminating null that is 12 characters, enough for the protocol and the
        // three digits of the status.
        std::string status(std::size("HTTP/1.1 200") - 1, ' ');
        // A hang-up or a failure reads as 0 or less, which becomes an empty string here instead of
        // a huge size.
        status.resize(std::max(BIO_read(stream.get(), status.data(), static_cast<int>(status.size())), 0));
        return status;
    }

    SmallDisk pDisk;
};

TEST_F(Refusal, HasItsCodeAndChangesNothing) {
    const auto list = [this](std::string_view params) { return Target(pAnn, "R0100", params); };
    const auto upload = [this](std::string_view layout) { return Target(pAnn, "R0010", Profile(layout)); };
    // The object is left open after its x, so that an empty rest gives one without a y, and a rest
    // of ,"y":1 a complete one.
    const auto place = [&](std::string_view rest) {
        return upload(fmt::format(R"({{"items":[{{"tp":4,"id":1,"cn":1,"x":1{}}}]}})", rest));
    };
    // Distinct names, so that none of them is refused as a repeat.
    std::string manyParameters = "k0=";
    // Together with k0 this makes 100,000 parameters.
    for (int i = 1; i < 100'000; ++i)
        manyParameters += fmt::format("&k{}=", i);
    // Each pair is the code expected and the target sent. Numbers are tried just past an edge
    // where there is one: 9223372036854775808 is 2^63, one more than a signed 64-bit integer
    // holds.
    const std::pair<std::string, std::string> cases[]{
        {"210", "api1/R0001?ov=1&av=1&n=Old"},
        {"210", "api1/R0001?ov=1&av=1&n=Old&x=1"},
        {"210", "api1/R0102?ov=1&at=" + pAnn.at},
        {"302", Target({""}, "R0011")},
        {"302", Target({pAnn.rt}, "R0102")},
        {"320", Target(pBob, "R0107", "id=2&gd=120")},
        {"322", Target(pBob, "R0107", "id=1&gd=-1")},
        {"900", Target(pBob, "R0107", "id=1")},
        {"900", Target(pBob, "R0107", "id=1&gd=9223372036854775808")},
        {"900", Target(pAnn, "R0104")},
        {"900", Target(pAnn, "R0011", "pad=")},
        {"900", Target(pAnn, "R0011", manyParameters)},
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
        {"330", upload("")},
        {"330", upload("[[]]")},
        {"330", upload(R"({"items":[7]})")},
        {"330", upload(std::string(100'000, '['))},
        {"330", place("")},
        {"330", place(R"(,"y":1.5)")},
        {"330", place(R"(,"y":1,"so":[[]])")},
        {"330", place(R"(,"y":1,"\"":1)")},
    };
    const auto before = DataVersion();
    for (const auto& [code, target] : cases) {
        EXPECT_EQ(Fetch(target).body, fmt::format(R"({{"r":"{}"}})", code)) << target.substr(0, 200);
        // Fatal, since one write would make the comparison fail for the cases after it too, and
        // hide which of them wrote.
        ASSERT_EQ(DataVersion(), before) << target.substr(0, 200);
    }
    // The same object with a plain y goes up, so the refusals of the other places were due to
    // their rest alone.
    EXPECT_EQ(CodeOf(Fetch(place(R"(,"y":1)")).body), "100");
    // Shows that the count does move on a write; without this the equalities above could hold for
    // a counter that stands still.
    EXPECT_NE(DataVersion(), before);
}

TEST_F(Refusal, OfAHomeTheGameCannotMakeHasItsOwnCodeAndEveryOneItCanGoesUp) {
    const auto upload = [this](std::string_view layout) { return CodeOf(Ask(pAnn, "R0010", Profile(layout))); };
    const auto home = [](std::string_view objects) { return fmt::format(R"({{"items":[{}]}})", objects); };
    const auto addon = [&](std::string_view rest) {
        return home(fmt::format(R"({{"tp":4,"id":1,"cn":1,"x":1{}}})", rest));
    };
    const std::string sword =
        R"("tp":5,"id":2,"cn":1,"x":3,"y":4,"lv":5,"blv":0,"sn":2,"so":[7],"pk":[3,5],"pv":[10,20])";
    // Swaps one piece of the valid sword for another. The piece must occur in it letter for
    // letter, or replace throws; with its opening quote, "lv" is not found inside "blv".
    const auto equipment = [&](std::string_view from, std::string_view to) {
        std::string object = sword;
        return home("{" + object.replace(object.find(from), from.size(), to) + "}");
    };
    // Gives a JSON list of one value repeated: listOf(3, "1") is [1,1,1].
    const auto listOf = [](int length, std::string_view value) {
        std::string list = "[";
        for (int i = 0; i < length; ++i)
            list += fmt::format("{}{}", i ? "," : "", value);
        return list + "]";
    };
    // Six objects with ids 150 to 155, all in the cell 7,7. Six are refused, while the five that
    // remain without the first are taken further down.
    std::string sixInACell;
    for (int i = 0; i < 6; ++i)
        sixInACell += fmt::format(R"({}{{"tp":4,"id":{},"cn":1,"x":7,"y":7}})", i ? "," : "", 150 + i);
    // Many of these lie one step past a value that the second list has accepted: y 100 against 99,
    // id 450 against 449, 18 entries in pk against 17, cn 2^62 against 2^62 - 1. Whoever moves a
    // limit has to change both lists.
    const std::string refused[]{
        R"({"items":[],"more":[]})",
        R"({"things":[]})",
        "[]",
        R"({"items":[]} 1)",
        addon(""),
        addon(R"(,"y":1,"x":1)"),
        addon(R"(,"y":1,"lv":0)"),
        addon(R"(,"y":1,"w":0)"),
        addon(R"(,"\u0079":1)"),
        addon(R"(,"y":-1)"),
        addon(R"(,"y":100)"),
        addon(R"(,"y":1.0)"),
        addon(R"(,"y":1e0)"),
        addon(R"(,"y":01)"),
        addon(R"(,"y":"1")"),
        addon(R"(,"y":null)"),
        addon(R"(,"y":[1])"),
        home(R"({"tp":4,"id":1,"cn":-1,"x":1,"y":1})"),
        home(R"({"tp":4,"id":1,"cn":4611686018427387904,"x":1,"y":1})"),
        home(R"({"tp":0,"id":0,"cn":1,"x":1,"y":1})"),
        home(R"({"tp":10,"id":0,"cn":1,"x":1,"y":1})"),
        home(R"({"tp":4,"id":450,"cn":1,"x":1,"y":1})"),
        home(R"({"tp":1,"id":1,"cn":1,"x":1,"y":1})"),
        home(R"({"tp":3,"id":-1,"cn":1,"x":1,"y":1})"),
        home(sixInACell),
        equipment(R"(,"pv":[10,20])", ""),
        equipment(R"("id":2)", R"("id":46)"),
        equipment(R"("lv":5)", R"("lv":2147483648)"),
        equipment(R"("sn":2)", R"("sn":5)"),
        equipment(R"("so":[7])", R"("so":[1,1,1,1,1])"),
        equipment(R"("so":[7])", R"("so":[60])"),
        equipment(R"("so":[7])", R"("so":[[]])"),
        equipment(R"("pk":[3,5])", R"("pk":[3,17])"),
        equipment(R"("pk":[3,5])", R"("pk":[3])"),
        equipment(R"("pk":[3,5],"pv":[10,20])", R"("pk":)" + listOf(18, "1") + R"(,"pv":)" + listOf(18, "0")),
        equipment(R"("pv":[10,20])", R"("pv":[10,9223372036854775808])"),
    };
    const auto before = DataVersion();
    for (const auto& layout : refused) {
        EXPECT_EQ(upload(layout), "330") << layout;
        ASSERT_EQ(DataVersion(), before) << layout;
    }

    // The highest id of each category, one below its number of models, with the category as y so
    // that no two share a cell.
    std::string allKinds;
    for (const auto& [category, models] : {std::pair{1, 1}, {2, 60}, {3, 76}, {4, 450}})
        allKinds += fmt::format(R"({{"tp":{},"id":{},"cn":0,"x":0,"y":{}}},)", category, models - 1, category);
    // These categories need the further members that the sword has, here at zero or empty.
    for (const auto& [category, models] : {std::pair{5, 46}, {6, 16}, {7, 21}, {8, 17}, {9, 14}})
        allKinds += fmt::format(R"({{"tp":{},"id":{},"cn":1,"x":99,"y":{},"lv":0,"blv":0,"sn":0,"so":[],"pk":[],)"
                                R"("pv":[]}},)",
                                category, models - 1, category);
    // Each object was added with a comma after it, and JSON allows none after the last.
    allKinds.pop_back();
    // Also shows what is free: white space between tokens, and the order of an object's members,
    // which the last layout reverses while its numbers sit at their limits.
    const std::string taken[]{
        R"({"items":[]})",
        " {\n\t\"items\" : [ ] }\r\n",
        addon(R"(,"y":0)"),
        home(sixInACell.substr(sixInACell.find('{', 1))),
        home(allKinds),
        home("{" + sword + "}"),
        equipment(R"("pk":[3,5],"pv":[10,20])", R"("pk":)" + listOf(17, "16") + R"(,"pv":)" + listOf(17, "-1")),
        home(R"({"pv":[-9223372036854775808,9223372036854775807],"pk":[0,16],"so":[0,59,0,59],"sn":4,)"
             R"("blv":-2147483648,"lv":2147483647,"y":99,"x":0,"cn":4611686018427387903,"id":0,"tp":9})"),
    };
    for (const auto& layout : taken)
        EXPECT_EQ(upload(layout), "100") << layout;
}

TEST_F(Refusal, OrSuccessAnswersEveryMutatedRequest) {
    struct Request {
        const char* code;
        std::string params;
        bool withToken = true;
    };
    const Request requests[]{
        {"R0001", "n=%e5%8b%87+a", false},
        {"R0003", "rt=" + pAnn.rt, false},
        {"R0010", Profile(R"({"items":[{"tp":5,"id":2,"cn":1,"x":3,"y":4,"lv":5,"blv":0,"sn":1,"so":[1],)"
                          R"("pk":[0,2],"pv":[10,20]}]})")},
        {"R0100", "bi=1&it=3&id=7&p=50&n=1"},
        {"R0101", "bi=1"},
        {"R0105", "si=1"},
        {"R0106", "si=1"},
        {"R0107", "id=1&gd=120"},
    };
    // Without TLS in between, for speed and so that any byte gets through: the market lets the database go to it.
    pMarket.Stop();
    // The clock moves on at each reading, so that noting a token's use would show as a write. The
    // service refers to this variable, which therefore has to be declared first and outlive it.
    std::int64_t now = 1'700'000'000;
    std::optional<Market::Service> service(
        std::in_place, pMarket.DatabaseFile(), [&now] { return ++now; },
        Market::Service::Options{.fileSystem = SmallDisk::Name});
    // A fixed seed: the generator gives the same sequence on each run, so a failing round can be
    // repeated.
    std::mt19937 random(12);
    int successes = 0;
    // Most mutations are refused, as is any that names what its call does not take: rounds enough for a few hundred
    // successes.
    for (int round = 0; round < 20000; ++round) {
        const auto& [code, params, withToken] = requests[random() % std::size(requests)];
        const Player& player = random() % 2 ? pAnn : pBob;
        const auto targetOf = [&](std::string_view sent) {
            return "/" + (withToken ? Target(player, code, sent) : fmt::format("api1/{}?ov=1&av=2&{}", code, sent));
        };
        // Three rounds in four change the parameters alone; the fourth changes the finished
        // target, so that the path, the versions and the token are hit as well.
        const std::string target = round % 4 ? targetOf(Mutate(params, random)) : Mutate(targetOf(params), random);
        const auto before = DataVersion();
        if (CodeOf(*service->Answer(target, "127.0.0.1")) == "100")
            ++successes;
        else
            ASSERT_EQ(DataVersion(), before) << target;
    }
    // Guards the test itself: if nearly every mutation were refused, the calls would hardly be
    // tried beyond their checks.
    EXPECT_GT(successes, 100);
    // The service has to let go of the database before the market can open it again.
    service.reset();
    pMarket.Start();
    EXPECT_EQ(CodeOf(Ask(pBob, "R0105", "si=1")), "100");
    EXPECT_EQ(CodeOf(Ask(pBob, "R0103")), "100");
}

TEST_F(Refusal, MeetsARequestBeyondTheSizeLimitButNotTheFullestHome) {
    // A home padded with the white space that JSON allows between its tokens, each space sent as one byte.
    const auto padded = [this](std::size_t bytes) {
        return Target(pAnn, "R0010", Profile(R"({"items":[)" + std::string(bytes, ' ') + "]}"));
    };
    const auto before = DataVersion();
    // The padding alone is as long as the limit, so the rest of the request takes it over. The
    // test asks for an error in the exchange, not for a code.
    EXPECT_NE(Fetch(padded(Market::HttpsListener::MaxRequestBytes)).error, "");
    EXPECT_EQ(DataVersion(), before);
    // Two mebibytes of padding still get through to the service, which takes the empty home.
    EXPECT_EQ(CodeOf(Fetch(padded(2 << 20)).body), "100");
}

TEST_F(Refusal, MeetsABodyOrAnOutsizeFieldAndTheServerGoesOn) {
    // Ends after the request line; each use below adds its own fields and the blank line that
    // closes them.
    const std::string requestLine = "GET /" + Target(pAnn, "R0011") + " HTTP/1.1\r\n";
    const auto before = DataVersion();
    EXPECT_EQ(SendRaw(requestLine + "X: " + std::string(70'000, 'x') + "\r\n\r\n"), "HTTP/1.1 431");
    // The chunk's size line is never finished, so a server that waited for the body would not
    // answer in time.
    EXPECT_EQ(SendRaw(requestLine + "Transfer-Encoding: chunked\r\n\r\n1;endless"), "HTTP/1.1 400");
    EXPECT_EQ(DataVersion(), before);
    // The bare request succeeds, so the two statuses above came from what was added, and the
    // server has outlived both.
    EXPECT_EQ(SendRaw(requestLine + "\r\n"), "HTTP/1.1 200");
}

TEST(Listener, HangsUpOnASilentClient) {
    const TempFolder keys;
    const Market::HttpsListener listener({.timeout = std::chrono::milliseconds(50)},
                                         Market::Identity::LoadOrCreate(keys.Path()).file, nullptr);
    const sockaddr_in address{AF_INET, htons(listener.Port()), {htonl(INADDR_LOOPBACK)}};
    pollfd client{socket(AF_INET, SOCK_STREAM, 0), POLLRDHUP};
    ASSERT_EQ(connect(client.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The listener's timeout is 50 milliseconds and the wait here up to 10 seconds, which leaves a
    // slow machine ample time. A poll that runs out answers 0, a hang-up 1.
    EXPECT_EQ(poll(&client, 1, 10'000), 1);
    close(client.fd);
}

} // namespace
} // namespace Deepcall::Testing
