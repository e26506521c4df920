#pragma once

#include "server/rules/Call.hpp"

/// Players and their tokens. A token is random and stored only as its hash.
namespace Market::Accounts {

void Register(const Call& call);
void RefreshToken(const Call& call);

/// The user id behind the request's access token, whose life this prolongs when it may write.
std::int64_t Authenticate(const Call& call, bool noteUse);
/// Prolongs the life of an access token, as of `now`.
void NoteUse(Database& database, std::string_view accessToken, std::int64_t now);

/// Lets go of a bounded piece of the access tokens that have lapsed by `now`, the oldest first. Run after each token
/// granted, it sweeps more than the grants add, while no request pays for more than its piece.
void SweepLapsedTokens(Database& database, std::int64_t now);

/// Refuses a home of `bytes` that is larger than the caller's last and would take the homes of the accounts registered
/// from the caller's address past their limit, and else counts it as the caller's.
void KeepHomeBytes(const Call& call, std::int64_t bytes);

/// Refuses an unknown user.
std::string NameOf(const Call& call, std::int64_t user);

} // namespace Market::Accounts
