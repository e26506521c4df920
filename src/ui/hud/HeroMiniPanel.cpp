/*
 * Draws a hero's face in Init and follows HP, MP and death on each Update. The hero is looked up
 * by id every time, so no pointer is kept to one who may leave.
 */
#include "ui/hud/HeroMiniPanel.hpp"

#include "creatures/heroes/Hero.hpp"
#include "ui/kit/Roster.hpp"

namespace Deepcall {
namespace {

constexpr Color DeadTint{0.75f, 0.47f, 0.47f};

} // namespace

void HeroMiniPanel::Init(std::int64_t hero_id_) {
    mHeroId = hero_id_;
    if (const Hero* hero = Roster::Find(hero_id_))
        Roster::ShowFace(*pImageHero, *hero->pStatus);
    Update();
}

void HeroMiniPanel::Update() {
    const Hero* hero = Roster::Find(mHeroId);
    // A hero who can't be found is shown untinted, with the gauges left at their last values.
    pImageHero->pImage->pColor = hero && !hero->IsAlive() ? DeadTint : Colors::White;
    if (!hero)
        return;
    pGageHP->SetValue(Roster::Share(hero->pStatus->pHp, hero->pStatus->pMaxHp));
    pGageMP->SetValue(Roster::Share(hero->pStatus->pMp, hero->pStatus->pMaxMp));
}

} // namespace Deepcall
