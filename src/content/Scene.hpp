#pragma once

namespace Deepcall {

/// Fills the running game's empty scene. The game starts by itself with the next frame.
void BuildScene();

} // namespace Deepcall
