#pragma once

#include <cstdint>

namespace Market {

/// What one address may make. An address is that of `Call::from`; the homes counted are those of the accounts
/// registered from it, wherever they upload from. Accounts made before addresses were kept count for none. The server's
/// options set both, for an operator with many players behind one address.
struct Limits {
    /// Accounts registered from one address in any 24 hours. A game registers once for each save.
    std::int64_t registrationsPerDay = 20;
    /// The bytes of the homes of all accounts registered from one address, as stored: 17 homes of the largest size a
    /// game makes.
    std::int64_t homeBytesPerAddress = 42 << 20;
};

} // namespace Market
