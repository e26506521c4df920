#pragma once

#include "masterdata/Point.hpp"

namespace Deepcall {

/// Where a teleport to that floor ends. A deep floor that was never seen gets its layout now.
Master::Point GetArrivalCell(int floor_no_);

/// Takes the party there behind a fade, and saves when it has arrived.
void TravelTo(int floor_no_, Master::Point cell_);
/// To the floor's arrival cell.
void TravelTo(int floor_no_);

/// Fades out and in, and shows the home map as the story has it now. The leader stays on its cell; nothing is saved.
void RebuildHome();

} // namespace Deepcall
