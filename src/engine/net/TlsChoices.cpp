/*
 * Applies one pair of lists to a whole context or to a single connection; a refused group list
 * throws before the signature list is tried.
 */
#include "engine/net/TlsChoices.hpp"

#include <openssl/ssl.h>

#include <stdexcept>

namespace Engine {
namespace {

// Listed in order of preference.
constexpr const char* Groups = "X25519:P-256";
constexpr const char* SignatureAlgorithms = "ECDSA+SHA256";

} // namespace

void UseOwnTlsChoices(ssl_ctx_st* context) {
    if (SSL_CTX_set1_groups_list(context, Groups) != 1 || SSL_CTX_set1_sigalgs_list(context, SignatureAlgorithms) != 1)
        throw std::runtime_error("the TLS library refuses the key exchanges and signatures of the market");
}

void UseOwnTlsChoices(ssl_st* connection) {
    if (SSL_set1_groups_list(connection, Groups) != 1 || SSL_set1_sigalgs_list(connection, SignatureAlgorithms) != 1)
        throw std::runtime_error("the TLS library refuses the key exchanges and signatures of the market");
}

} // namespace Engine
