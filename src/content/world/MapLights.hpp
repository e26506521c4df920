#pragma once

namespace Deepcall {

class DirectorMain;

/// The manager of the tile lights and a template for each kind.
void BuildMapLights(DirectorMain& director_);

} // namespace Deepcall
