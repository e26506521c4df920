#pragma once

namespace Deepcall {

/// The templates of the held weapons, the arrows and the skills' hit boxes.
void RegisterHitBoxes();

} // namespace Deepcall
