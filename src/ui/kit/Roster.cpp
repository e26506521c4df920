/*
 * Finds heroes through the party that DirectorMain holds, and picks their pictures by the name of
 * their type. The pointers belong to the party's heroes and may be null.
 */
#include "ui/kit/Roster.hpp"

#include "core/DirectorMain.hpp"
#include "core/sprites/AtlasAttachImage.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "masterdata/Hero.hpp"

namespace Deepcall::Roster {

Party& GetParty() {
    return *DirectorMain::Instance().pParty;
}

Hero* Find(std::int64_t hero_id_) {
    return GetParty().GetHeroWithID(hero_id_);
}

Hero* FindAlive(std::int64_t hero_id_) {
    Hero* hero = Find(hero_id_);
    return hero && hero->IsAlive() ? hero : nullptr;
}

void ShowStanding(AtlasAttachImage& image_, const CreatureStatus& status_) {
    image_.Change(Master::Hero::Names[status_.pType], "D2");
}

void ShowFace(AtlasAttachImage& image_, const CreatureStatus& status_) {
    image_.Change(Master::Hero::Names[status_.pType], "L2");
}

// Converted before dividing, so 30 of 120 gives 0.25 and not 0. A maximum of 0 gives an empty
// gauge; a value above the maximum gives more than 1.
float Share(std::int64_t value_, std::int64_t max_) {
    return max_ > 0 ? static_cast<float>(value_) / static_cast<float>(max_) : 0;
}

} // namespace Deepcall::Roster
