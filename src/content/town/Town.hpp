#pragma once

namespace Deepcall {

class DirectorMain;

/// The NPC manager, the NPCs' templates and the town's service screens.
void BuildTown(DirectorMain& director_);

} // namespace Deepcall
