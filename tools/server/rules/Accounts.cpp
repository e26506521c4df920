#include "server/rules/Accounts.hpp"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace Market::Accounts {
namespace {

/// Counted from the last use, because only some of the game's requests can recover from an expired token.
constexpr std::int64_t AccessTokenSeconds = 24 * 60 * 60;
/// The game prices a further slot at 100 gems for each one owned beyond two.
constexpr std::int64_t FirstSlots = 3;
/// Far above what the game lets a player type. Names are repeated in other players' replies, which must stay small.
constexpr std::size_t MaxNameBytes = 1024;

using Bytes = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string hexOf(const Bytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string newToken() {
    Bytes bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("no random bytes for a token");
    return hexOf(bytes);
}

std::string hashOf(std::string_view token) {
    Bytes digest{};
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
    return hexOf(digest);
}

/// The user's earlier tokens stay valid: the game's screens and its upload each refresh on their own.
void grantAccess(const Call& call, std::int64_t user) {
    const std::string token = newToken();
    call.database.Run("DELETE FROM access_tokens WHERE last_used <= ?", call.now - AccessTokenSeconds);
    call.database.Run("INSERT INTO access_tokens VALUES (?, ?, ?)", hashOf(token), user, call.now);
    call.Put("at", token);
}

} // namespace

void Register(const Call& call) {
    const std::string& name = call.query.Text("n");
    Require(name.size() <= MaxNameBytes);
    const std::string token = newToken();
    call.database.Run("INSERT INTO users (name, refresh_hash, slots) VALUES (?, ?, ?)", name, hashOf(token),
                      FirstSlots);
    grantAccess(call, call.database.LastInsertedId());
    call.Put("rt", token);
}

void RefreshToken(const Call& call) {
    Rows user = call.database.Select("SELECT id FROM users WHERE refresh_hash = ?", hashOf(call.query.Text("rt")));
    Require(user.Next());
    grantAccess(call, user.Number(0));
}

std::int64_t Authenticate(const Call& call) {
    Rows token =
        call.database.Select("UPDATE access_tokens SET last_used = ? WHERE hash = ? AND last_used > ? RETURNING owner",
                             call.now, hashOf(call.query.Text("at")), call.now - AccessTokenSeconds);
    Require(token.Next(), Result::TokenExpired);
    return token.Number(0);
}

std::string NameOf(const Call& call, std::int64_t user) {
    Rows found = call.database.Select("SELECT name FROM users WHERE id = ?", user);
    Require(found.Next());
    return found.Text(0);
}

} // namespace Market::Accounts
