#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Market {

/// The first bytes of a connection, as far as they have come, looked at before the TLS library sees them: they must
/// begin a TLS record of the handshake that holds a ClientHello no longer than a real one. The library sets aside room
/// for as much as the hello announces, up to 128 KiB, at its first record, whatever follows.
struct HelloHead {
    enum class Verdict { Incomplete, Refused, Plausible };

    /// The record's header and the hello's.
    static constexpr std::size_t Bytes = 9;
    /// Far above a real hello: the game's is a few hundred bytes, and one with a post-quantum key share under 2 KB.
    static constexpr std::size_t MaxHelloBytes = 8 << 10;

    Verdict verdict;
    /// What the hello announces, once it is plausible.
    std::size_t announced = 0;

    static HelloHead Of(std::span<const std::uint8_t> first);
};

} // namespace Market
