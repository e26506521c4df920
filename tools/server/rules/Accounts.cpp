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
constexpr std::int64_t RegistrationSeconds = 24 * 60 * 60;
/// The live access tokens of one account, of which a game uses one or two at a time: without a bound, refreshing over
/// and over would fill the disk.
constexpr std::int64_t TokensPerAccount = 8;
/// Of the lapsed tokens, what one sweep lets go of at most, along their index of last uses: a few hundred pages of the
/// log at most, so that a day's worth of lapsed tokens never lands on one request.
constexpr std::int64_t SweptTokens = 64;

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

void noteUseOf(Database& database, std::string_view hash, std::int64_t now) {
    database.Run("UPDATE access_tokens SET last_used = ? WHERE hash = ?", now, hash);
}

/// The user's earlier tokens stay valid: the game's screens and its upload each refresh on their own. Other users'
/// lapsed tokens go in a sweep of its own (`SweepLapsedTokens`), so that a grant needs room only for what it writes.
void grantAccess(const Call& call, std::int64_t user) {
    const std::string token = newToken();
    call.database.Run("DELETE FROM access_tokens WHERE owner = ? AND hash NOT IN "
                      "(SELECT hash FROM access_tokens WHERE owner = ? ORDER BY last_used DESC LIMIT ?)",
                      user, user, TokensPerAccount - 1);
    call.database.Run("INSERT INTO access_tokens VALUES (?, ?, ?)", hashOf(token), user, call.now);
    call.Put("at", token);
}

} // namespace

void Register(const Call& call) {
    const std::string& name = call.query.Text("n");
    Require(name.size() <= MaxNameBytes);
    Rows made = call.database.Select("SELECT COUNT(*) FROM users WHERE registered_from = ? AND registered_at > ?",
                                     call.from, call.now - RegistrationSeconds);
    Require(made.Next() && made.Number(0) < call.limits.registrationsPerDay, Result::TooManyAccounts);
    const std::string token = newToken();
    call.database.Run(
        "INSERT INTO users (name, refresh_hash, slots, registered_from, registered_at) VALUES (?, ?, ?, ?, ?)", name,
        hashOf(token), FirstSlots, call.from, call.now);
    grantAccess(call, call.database.LastInsertedId());
    call.Put("rt", token);
}

void RefreshToken(const Call& call) {
    Rows user = call.database.Select("SELECT id FROM users WHERE refresh_hash = ?", hashOf(call.query.Text("rt")));
    Require(user.Next());
    grantAccess(call, user.Number(0));
}

std::int64_t Authenticate(const Call& call, bool noteUse) {
    const std::string hash = hashOf(call.query.Text("at"));
    Rows token = call.database.Select("SELECT owner FROM access_tokens WHERE hash = ? AND last_used > ?", hash,
                                      call.now - AccessTokenSeconds);
    Require(token.Next(), Result::TokenExpired);
    if (noteUse)
        noteUseOf(call.database, hash, call.now);
    return token.Number(0);
}

void NoteUse(Database& database, std::string_view accessToken, std::int64_t now) {
    noteUseOf(database, hashOf(accessToken), now);
}

void SweepLapsedTokens(Database& database, std::int64_t now) {
    database.Run("DELETE FROM access_tokens WHERE rowid IN "
                 "(SELECT rowid FROM access_tokens WHERE last_used <= ? ORDER BY last_used LIMIT ?)",
                 now - AccessTokenSeconds, SweptTokens);
}

void KeepHomeBytes(const Call& call, std::int64_t bytes) {
    Rows counted = call.database.Select(
        "SELECT home_bytes, (SELECT IFNULL(SUM(other.home_bytes), 0) FROM users other "
        "WHERE other.registered_from = caller.registered_from AND other.id != caller.id) FROM users caller WHERE id = ?",
        call.caller);
    Require(counted.Next());
    const std::int64_t replaced = counted.Number(0), others = counted.Number(1);
    // A home no larger than the one it replaces is always taken, so that an address counted over its share (under a
    // lower share, or counted anew as stored) can still make room.
    Require(bytes <= replaced || others + bytes <= call.limits.homeBytesPerAddress, Result::HomesTooLarge);
    call.database.Run("UPDATE users SET home_bytes = ? WHERE id = ?", bytes, call.caller);
}

std::string NameOf(const Call& call, std::int64_t user) {
    Rows found = call.database.Select("SELECT name FROM users WHERE id = ?", user);
    Require(found.Next());
    return found.Text(0);
}

} // namespace Market::Accounts
