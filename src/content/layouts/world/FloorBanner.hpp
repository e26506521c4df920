#pragma once

namespace Deepcall {
class DirectorMain;
}

namespace Deepcall::Layout {

/// The banner that names a floor and announces a new record.
void BuildFloorBanner(DirectorMain& director_);

} // namespace Deepcall::Layout
