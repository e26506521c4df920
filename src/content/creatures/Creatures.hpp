#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

class DirectorMain;

/// The party, the monsters' manager, the overlays, and the templates of all of them.
void BuildCreatures(DirectorMain& director_);

// The parts of that.
void RegisterHeroes();
void RegisterEnemies();
void BuildOverlays(DirectorMain& director_);
Template BalloonTemplate();

/// For the level-up effect: lettering that rises and fades. The effect is kept until that is over.
void AddLevelUpPopup(GameObject& effect_);

} // namespace Deepcall
