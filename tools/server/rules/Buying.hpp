#pragma once

#include "server/rules/Call.hpp"

/// The stalls of the other players.
namespace Market::Buying {

void ShowBoard(const Call& call);
void ShowStall(const Call& call);
void Buy(const Call& call);

} // namespace Market::Buying
