#include "server/FromAddress.hpp"
#include "support/TestMarket.hpp"

#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace Deepcall::Testing {
namespace {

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

} // namespace
} // namespace Deepcall::Testing
