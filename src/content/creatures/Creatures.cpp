/*
 * Sets up the creature side of the game on the director: both managers, the balloon prefab and the
 * overlays, then registers the hero and enemy templates.
 */
#include "content/creatures/Creatures.hpp"

#include "core/DirectorMain.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/heroes/Party.hpp"

namespace Deepcall {

void BuildCreatures(DirectorMain& director_) {
    director_.pParty = &GameObject::Create("Party").Add<Party>();
    director_.pEnemies = &GameObject::Create("Enemies").Add<Enemies>();
    director_.pPrefabBalloon = BalloonTemplate();
    BuildOverlays(director_);
    RegisterHeroes();
    RegisterEnemies();
}

} // namespace Deepcall
