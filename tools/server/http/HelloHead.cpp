#include "server/http/HelloHead.hpp"

namespace Market {
namespace {

constexpr std::uint8_t HandshakeRecord = 22;
constexpr std::uint8_t ClientHello = 1;
/// Of every TLS record's version, whatever the version spoken.
constexpr std::uint8_t RecordMajorVersion = 3;
/// A record carries at most this much, and a hello's first record at least the hello's own header.
constexpr std::size_t MaxRecordBytes = 1 << 14;
constexpr std::size_t HelloHeaderBytes = 4;

} // namespace

HelloHead HelloHead::Of(std::span<const std::uint8_t> first) {
    // Each byte is judged as soon as it has come, so that a stranger is refused at its first.
    const auto at = [&first](std::size_t index) { return first[index]; };
    if (!first.empty() && at(0) != HandshakeRecord)
        return {Verdict::Refused};
    if (first.size() > 1 && at(1) != RecordMajorVersion)
        return {Verdict::Refused};
    if (first.size() > 5 && at(5) != ClientHello)
        return {Verdict::Refused};
    if (first.size() < Bytes)
        return {Verdict::Incomplete};
    const std::size_t record = std::size_t{at(3)} << 8 | at(4);
    const std::size_t hello = std::size_t{at(6)} << 16 | std::size_t{at(7)} << 8 | at(8);
    if (record < HelloHeaderBytes || record > MaxRecordBytes || hello > MaxHelloBytes)
        return {Verdict::Refused};
    return {Verdict::Plausible, hello};
}

} // namespace Market
