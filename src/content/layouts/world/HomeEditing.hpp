#pragma once

namespace Deepcall {
class DirectorMain;
}

namespace Deepcall::Layout {

/// The edit strip and the two panels that show a placed item.
void BuildHomeEditing(DirectorMain& director_);

} // namespace Deepcall::Layout
