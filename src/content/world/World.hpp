#pragma once

namespace Deepcall {

class DirectorMain;

/// The map loader, the managers of what stands on a map, the floor banner and the home's edit screens.
void BuildWorld(DirectorMain& director_);

} // namespace Deepcall
