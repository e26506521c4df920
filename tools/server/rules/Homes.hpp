#pragma once

#include "server/rules/Call.hpp"

/// What a player shows to visitors: a portrait and the objects placed in the home.
namespace Market::Homes {

/// Refuses a layout that the game cannot make with `Result::NotAHome`, and stores the rest as a visit sends it.
void Upload(const Call& call);
/// Copies the stored objects into the reply.
void Visit(const Call& call);

} // namespace Market::Homes
