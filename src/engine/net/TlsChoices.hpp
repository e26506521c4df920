#pragma once

struct ssl_ctx_st;
struct ssl_st;

namespace Engine {

/// The key exchanges and signatures that the game and its market speak, set on both ends whatever the machine's OpenSSL
/// configuration lists: X25519, then P-256, both fast; and the market's key, which is P-256 (ECDSA with SHA-256). A
/// configuration that put P-384 first made every handshake some 20 times as costly. Throws `std::runtime_error` when
/// the library refuses them.
void UseOwnTlsChoices(ssl_ctx_st* context);
/// The same for one connection alone.
void UseOwnTlsChoices(ssl_st* connection);

} // namespace Engine
