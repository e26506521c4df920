#include "server/FromAddress.hpp"
#include "server/http/Admission.hpp"
#include "server/http/HttpsListener.hpp"
#include "server/http/Identity.hpp"
#include "support/TestMarket.hpp"

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/objects.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Deepcall::Testing {
namespace {

using namespace std::chrono_literals;

constexpr auto Soon = 10s;
/// Long enough for a server that hangs up on a client to have done so.
constexpr auto AWhile = 500ms;

/// The first record of a handshake, 43 bytes, whose hello announces `announced` bytes and brings only its version and
/// random.
std::string announcing(std::size_t announced) {
    std::string record{'\x16', '\x03', '\x01', '\x00', '\x26', '\x01'};
    for (const int shift : {16, 8, 0})
        record += static_cast<char>(announced >> shift & 0xff);
    return record + "\x03\x03" + std::string(32, '*');
}

void sendRaw(const Client& client, std::string_view bytes) {
    ASSERT_EQ(send(client.Descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

TEST(Handshake, FirstBytesThatAreNoHelloOrAnnounceMoreThanARealOneAreHungUpOnAtOnce) {
    const TestMarket market;
    struct Case {
        std::string first;
        bool hungUp;
    };
    for (const auto& [first, hungUp] : {
             Case{announcing(131'396), true},                   // the most that the library takes
             Case{announcing(8 * 1024 + 1), true},              // more than a real one
             Case{"GET / HTTP/1.1\r\n\r\n", true},              // no TLS
             Case{announcing(300).replace(5, 1, "\x02"), true}, // a server's hello
             Case{announcing(8 * 1024), false},                 // as long as a real one may be
             Case{announcing(300), false},                      // as long as the game's
             Case{announcing(131'396).substr(0, 6), false},     // its length has yet to come
         }) {
        Client client(market.Port(), Client::Kind::Silent);
        sendRaw(client, first);
        EXPECT_EQ(client.HungUpWithin(hungUp ? Soon : AWhile), hungUp) << std::size(first) << " " << hungUp;
    }
}

/// A client whose handshake goes out through the test, which sends the first bytes of its hello one at a time, a pause
/// apart, as a network might bring them.
bool handshakeBytewise(std::uint16_t port) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(tls.get()), SSL_free);
    BIO* in = BIO_new(BIO_s_mem());
    BIO* out = BIO_new(BIO_s_mem());
    SSL_set_bio(ssl.get(), in, out);
    Client client(port, Client::Kind::Silent);
    for (bool first = true;;) {
        const int status = SSL_connect(ssl.get());
        char* pending = nullptr;
        const long bytes = BIO_get_mem_data(out, &pending);
        std::string written(pending, static_cast<std::size_t>(bytes));
        (void)BIO_reset(out);
        for (std::size_t sent = 0; sent < written.size(); first = false) {
            const std::size_t piece = first && sent < 9 ? 1 : written.size() - sent;
            if (send(client.Descriptor(), written.data() + sent, piece, MSG_NOSIGNAL) != static_cast<ssize_t>(piece))
                return false;
            sent += piece;
            if (first && sent < 9)
                std::this_thread::sleep_for(30ms);
        }
        if (status == 1)
            return true;
        if (SSL_get_error(ssl.get(), status) != SSL_ERROR_WANT_READ)
            return false;
        char chunk[4096];
        const ssize_t got = recv(client.Descriptor(), chunk, sizeof chunk, 0);
        if (got <= 0)
            return false;
        BIO_write(in, chunk, static_cast<int>(got));
    }
}

TEST(Handshake, AHelloWhoseFirstBytesComeOneAtATimeIsTaken) {
    const TestMarket market;
    EXPECT_TRUE(handshakeBytewise(market.Port()));
}

TEST(Handshake, TheTlsStateOfAConnectionCountsAmongTheHeldBytes) {
    const TempFolder keys;
    const Market::HttpsListener listener(
        {.maxHeldBytes = 1 << 20}, Market::Identity::LoadOrCreate(keys.Path()).file,
        [](std::string_view, std::string_view) { return std::make_shared<const std::string>("{}"); });
    // Each has had its handshake and says nothing more: its request holds a few hundred bytes.
    std::vector<std::unique_ptr<Client>> silent;
    for (int i = 0; i < 24; ++i)
        silent.push_back(std::make_unique<Client>(listener.Port(), Client::Kind::Tls));
    std::this_thread::sleep_for(AWhile);
    const auto hungUp = std::ranges::count_if(silent, [](auto& client) { return client->HungUpWithin(0ms); });
    EXPECT_GE(hungUp, 8);
    EXPECT_LT(hungUp, 24);
    Client asking(listener.Port(), Client::Kind::Tls);
    asking.Send("GET / HTTP/1.1\r\n\r\n");
    EXPECT_NE(asking.ReadToEnd().find("{}"), std::string::npos);
}

/// The first flight of a client's handshake, made ahead of time so that many reach the server at once; `choose` sets
/// the client's choices first.
std::string firstFlight(const std::function<void(SSL_CTX*)>& choose = [](SSL_CTX*) {}) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    choose(tls.get());
    const std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(tls.get()), SSL_free);
    BIO* out = BIO_new(BIO_s_mem());
    SSL_set_bio(ssl.get(), BIO_new(BIO_s_mem()), out);
    SSL_connect(ssl.get());
    char* flight = nullptr;
    const long bytes = BIO_get_mem_data(out, &flight);
    return {flight, static_cast<std::size_t>(bytes)};
}

/// A client that offers a key share the server does not speak, so that the server asks for its hello again, and then
/// sends the first record of a second hello that announces the most that the library takes, and nothing more.
std::unique_ptr<Client> retriedHelloAnnouncingTheMost(std::uint16_t port) {
    const std::string hello = firstFlight([](SSL_CTX* tls) {
        SSL_CTX_set_min_proto_version(tls, TLS1_3_VERSION);
        SSL_CTX_set1_groups_list(tls, "P-384:X25519");
    });
    auto client = std::make_unique<Client>(port, Client::Kind::Silent);
    sendRaw(*client, hello);
    char retry[4096];
    EXPECT_GT(recv(client->Descriptor(), retry, sizeof retry, 0), 0) << "no request to retry";
    sendRaw(*client, announcing(131'396).replace(2, 1, "\x03"));
    return client;
}

TEST(Handshake, ASecondHelloAfterARetryCountsForAllThatItMayAnnounce) {
    const TempFolder keys;
    const Market::HttpsListener listener(
        {.maxHeldBytes = 1 << 20}, Market::Identity::LoadOrCreate(keys.Path()).file,
        [](std::string_view, std::string_view) { return std::make_shared<const std::string>("{}"); });
    // The library sets aside room for each second hello as it announces it: 12 of them hold more than the bound.
    std::vector<std::unique_ptr<Client>> retried;
    for (int i = 0; i < 12; ++i)
        retried.push_back(retriedHelloAnnouncingTheMost(listener.Port()));
    std::this_thread::sleep_for(Market::Admission::RateWindow + AWhile);
    const auto hungUp = std::ranges::count_if(retried, [](auto& client) { return client->HungUpWithin(0ms); });
    EXPECT_GE(hungUp, 6);
    Client asking(listener.Port(), Client::Kind::Tls);
    asking.Send("GET / HTTP/1.1\r\n\r\n");
    EXPECT_NE(asking.ReadToEnd().find("{}"), std::string::npos);
}

bool hasAnswered(const Client& client, std::chrono::milliseconds within) {
    pollfd poller{client.Descriptor(), POLLIN, 0};
    return poll(&poller, 1, static_cast<int>(within.count())) == 1;
}

TEST(Handshake, AnAddressWhoseHellosCrowdTheServerHasItsHandshakesTakenInTurnWithAnothers) {
    const TestMarket market;
    constexpr int Crowd = 48;
    std::vector<std::string> flights;
    for (int i = 0; i <= Crowd; ++i)
        flights.push_back(firstFlight());
    std::vector<std::unique_ptr<Client>> crowd;
    for (int i = 0; i < Crowd; ++i)
        crowd.push_back(std::make_unique<Client>(market.Port(), Client::Kind::Silent, Loopback(2)));
    const Client lone(market.Port(), Client::Kind::Silent, Loopback(3));
    for (int i = 0; i < Crowd; ++i)
        sendRaw(*crowd[i], flights[i]);
    sendRaw(lone, flights.back());
    ASSERT_TRUE(hasAnswered(lone, Soon));
    const auto before = std::ranges::count_if(crowd, [](auto& client) { return hasAnswered(*client, 0ms); });
    EXPECT_LT(before, Crowd / 2) << "the lone address waited for the crowd's handshakes";
}

/// The key exchange that a client which speaks only `groups`, its favourite first, agrees on with the server; "none"
/// when they agree on none.
std::string groupAgreed(std::uint16_t port, const char* groups, int version) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    SSL_CTX_set_max_proto_version(tls.get(), version);
    EXPECT_EQ(SSL_CTX_set1_groups_list(tls.get(), groups), 1);
    Client socket(port, Client::Kind::Silent);
    const std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(tls.get()), SSL_free);
    SSL_set_fd(ssl.get(), socket.Descriptor());
    if (SSL_connect(ssl.get()) != 1)
        return "none";
    const char* name = SSL_group_to_name(ssl.get(), SSL_get_negotiated_group(ssl.get()));
    return name ? name : "unnamed";
}

TEST(Handshake, TheServerAgreesOnlyOnItsOwnKeyExchangesWhateverItsClientPutsFirst) {
    const TestMarket market;
    struct Case {
        const char* groups;
        int version;
        const char* agreed;
    };
    for (const Case& tried : {
             Case{"P-384:X25519", TLS1_3_VERSION, "x25519"},
             Case{"P-384:P-256", TLS1_3_VERSION, "secp256r1"},
             // Of TLS 1.2, the certificate's curve must be among them too.
             Case{"P-384:X25519:P-256", TLS1_2_VERSION, "x25519"},
             Case{"P-384", TLS1_3_VERSION, "none"},
             Case{"X25519:P-256", TLS1_3_VERSION, "x25519"},
         })
        EXPECT_EQ(groupAgreed(market.Port(), tried.groups, tried.version), tried.agreed) << tried.groups;
}

/// The digest of the server's signature in a handshake with a client that takes only `signatures`, its favourite first;
/// "none" when they agree on none.
std::string signatureDigest(std::uint16_t port, const char* signatures, int version) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    SSL_CTX_set_max_proto_version(tls.get(), version);
    EXPECT_EQ(SSL_CTX_set1_sigalgs_list(tls.get(), signatures), 1);
    Client socket(port, Client::Kind::Silent);
    const std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(tls.get()), SSL_free);
    SSL_set_fd(ssl.get(), socket.Descriptor());
    int digest = NID_undef;
    if (SSL_connect(ssl.get()) != 1 || SSL_get_peer_signature_nid(ssl.get(), &digest) != 1)
        return "none";
    return OBJ_nid2sn(digest);
}

TEST(Handshake, TheServerSignsOnlyWithSha256WhateverItsClientPutsFirst) {
    const TestMarket market;
    struct Case {
        const char* signatures;
        int version;
        const char* digest;
    };
    for (const Case& tried : {
             Case{"ECDSA+SHA512:ECDSA+SHA384:ECDSA+SHA256", TLS1_2_VERSION, "SHA256"},
             Case{"ECDSA+SHA512", TLS1_2_VERSION, "none"},
             Case{"ECDSA+SHA384:ECDSA+SHA256", TLS1_3_VERSION, "SHA256"},
         })
        EXPECT_EQ(signatureDigest(market.Port(), tried.signatures, tried.version), tried.digest) << tried.signatures;
}

} // namespace
} // namespace Deepcall::Testing
