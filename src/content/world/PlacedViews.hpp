#pragma once

namespace Deepcall {

class DirectorMain;

/// The manager of the placed home items, with the templates of their views.
void BuildPlacedViews(DirectorMain& director_);

} // namespace Deepcall
