#pragma once

#include "server/rules/Call.hpp"

/// What a player shows to visitors: a portrait and the objects placed in the home.
namespace Market::Homes {

void Upload(const Call& call);
void Visit(const Call& call);

} // namespace Market::Homes
