#pragma once

namespace Market {

/// The `r` of a reply.
enum class Result {
    Success = 100,
    NeedsUpdate = 210,
    TokenExpired = 302,
    ListingNotFound = 320,
    AlreadySold = 321,
    NotEnoughGold = 322,
    /// A home layout that the game cannot make.
    NotAHome = 330,
    TooManyAccounts = 340,
    HomesTooLarge = 341,
    NoRoom = 342,
    Refused = 900,
};

/// Thrown to end a request with a result other than success and undo all that it did.
struct Refusal {
    Result result;
};

inline void Require(bool condition, Result otherwise = Result::Refused) {
    if (!condition)
        throw Refusal{otherwise};
}

} // namespace Market
