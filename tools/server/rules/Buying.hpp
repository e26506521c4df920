#pragma once

#include "server/rules/Call.hpp"

/// The stalls of the other players.
namespace Market::Buying {

inline constexpr std::int64_t BoardLines = 30;
/// Of the board's rows, the most that the accounts registered from one address take, with their newest adverts: as
/// listing again costs nothing, one address could otherwise keep every other advert off the board.
inline constexpr std::int64_t AdvertsPerAddress = 3;

void ShowBoard(const Call& call);
void ShowStall(const Call& call);
void Buy(const Call& call);

} // namespace Market::Buying
