#pragma once

#include <cstdint>
#include <vector>

namespace Deepcall {

class AtlasAttachImage;
class CreatureStatus;
class Hero;
class Party;

/// What the screens ask about heroes.
namespace Roster {

Party& GetParty();
/// None for an id that is not in the party.
Hero* Find(std::int64_t hero_id_);
/// None also for a hero who has died and not yet left the party: he is in the grave already, and must not be changed.
Hero* FindAlive(std::int64_t hero_id_);

/// The hero's job, seen from the front and from the side.
void ShowStanding(AtlasAttachImage& image_, const CreatureStatus& status_);
void ShowFace(AtlasAttachImage& image_, const CreatureStatus& status_);
/// The filled share of a gauge.
float Share(std::int64_t value_, std::int64_t max_);

} // namespace Roster

} // namespace Deepcall
