/*
 * Hooks into the frame changes of the base animation: on a foot-fall cell it puts smoke at the
 * creature's feet, then may shake the director's shared position shaker. The frame that Play draws
 * first is not reported, so it raises no smoke until a loop returns to it.
 */
#include "core/sprites/AtlasAnimWithFootSmoke.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/Effects.hpp"
#include "core/services/PositionShake.hpp"
#include "creatures/Creature.hpp"
#include "creatures/heroes/Party.hpp"

#include <array>

namespace Deepcall {
namespace {

constexpr std::array<std::string_view, 8> FootFalls{"U1", "U3", "D1", "D3", "L1", "L3", "R1", "R3"};
constexpr float QuakeReach = 10;

} // namespace

void AtlasAnimWithFootSmoke::onFrame(std::string_view cell_name_) {
    if (std::ranges::find(FootFalls, cell_name_) == FootFalls.end())
        return;
    const DirectorMain& director = DirectorMain::Instance();
    director.pEffects->Appear(Master::Effect::Type::FootSmoke, pCreature->GetFootPos());
    // Measured from the party's leader to the creature's centre; a distance of exactly 10 still
    // shakes.
    if (pIsQuake && Distance(director.pParty->GetLeaderPosition(), pCreature->GetCenterPos()) <= QuakeReach)
        director.pPositionShake->Shake(pQuakeDuration, pQuakeMagnitude);
}

} // namespace Deepcall
