#pragma once

namespace Deepcall {

class DirectorMain;

/// The managers of stones, trees, chests and drops, with their templates.
void BuildFieldObjects(DirectorMain& director_);

} // namespace Deepcall
