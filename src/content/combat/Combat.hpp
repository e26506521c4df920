#pragma once

namespace Deepcall {

class DirectorMain;

/// Makes the managers of swings and skills, and registers the effects, the hit boxes and the monsters' attack objects.
void BuildCombat(DirectorMain& director_);

} // namespace Deepcall
