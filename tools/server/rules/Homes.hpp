#pragma once

#include "server/rules/Call.hpp"

/// What a player shows to visitors: a portrait and the objects placed in the home.
namespace Market::Homes {

/// Refuses a layout that the game cannot make with `Result::NotAHome`, and stores the rest as a visit sends it.
void Upload(const Call& call);
/// Copies the stored objects into the reply.
void Visit(const Call& call);

/// Stores the homes that an older server kept as uploaded as a visit sends them, once for a database, so that no visit
/// after a restart reads one again. Where there is no room for it, stops and leaves the rest to be read at their
/// visits, and tries again when next opened.
void ConvertStored(Database& database);

} // namespace Market::Homes
