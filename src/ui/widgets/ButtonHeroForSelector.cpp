/*
 * Stores the id before the lookup, so GetHeroId answers it even when no hero is found to draw.
 */
#include "ui/widgets/ButtonHeroForSelector.hpp"

#include "creatures/heroes/Hero.hpp"
#include "ui/kit/Roster.hpp"

namespace Deepcall {

void ButtonHeroForSelector::SetHeroFace(std::int64_t hero_id_) {
    mHeroId = hero_id_;
    if (const Hero* hero = Roster::Find(hero_id_))
        Roster::ShowFace(*pAtlasAttachImage, *hero->pStatus);
}

} // namespace Deepcall
