#pragma once

#include "server/rules/Call.hpp"

/// The caller's own stall. Fees, gems and the goods themselves are the game's business: the server pays nobody.
namespace Market::Selling {

void ShowStall(const Call& call);
void AddSlot(const Call& call);
void List(const Call& call);
void Collect(const Call& call);

} // namespace Market::Selling
