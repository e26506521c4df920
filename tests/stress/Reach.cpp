/*
 * Gathers the names of what a run has come across, and sums them up as text. Look adds what holds
 * at the moment of the call, so what comes and goes between two calls is missed, and a second
 * sighting changes nothing. It leaves `people` alone.
 */
#include "stress/Reach.hpp"

#include "combat/skills/Skills.hpp"
#include "core/Floors.hpp"
#include "creatures/CreatureStatus.hpp"
#include "engine/ui/Canvas.hpp"
#include "support/Arena.hpp"
#include "world/map/MapInfo.hpp"

#include <fmt/format.h>

namespace Deepcall::Testing {
namespace {

std::string mapName() {
    if (Game::Director().pIsOtherMap)
        return "visit";
    switch (Game::Data().pFloor) {
    case Floors::Home: return "field";
    case Floors::TreasureRoom: return "treasure_room";
    default: return Game::Data().GetCurrentMapInfo()->GetName();
    }
}

} // namespace

void Reach::Look() {
    const DirectorMain& director = Game::Director();
    for (const Canvas* canvas : Canvas::Sorted())
        screens.insert(canvas->Object().pName);
    // Canvases count during a pause too, but the world behind them does not.
    if (director.isPause())
        return;
    maps.insert(mapName());
    for (const Master::Skill::Type skill : director.pSkills->GetCastTypes())
        skills.emplace(Master::Skill::Names[skill]);
    for (const Enemy* enemy : director.pEnemies->GetEnemyList()) {
        // Being on the map is not enough: a monster counts once it has locked on to a target.
        if (enemy->HasLockedTarget())
            monsters.emplace(Master::Enemy::Names[enemy->pStatus->pType]);
    }
}

std::string Reach::Describe() const {
    const auto line = [](std::string_view what, const std::set<std::string>& names) {
        // Two maps give "2 maps: field visit". A set is sorted, so the order in which they were
        // seen does not show.
        return fmt::format("{} {}: {}\n", names.size(), what, fmt::join(names, " "));
    };
    return line("screens", screens) + line("maps", maps) + line("skills", skills) + line("monsters", monsters) +
           line("people", people);
}

} // namespace Deepcall::Testing
