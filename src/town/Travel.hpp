#pragma once

namespace Deepcall {

/// Takes the party to the arrival point of a dungeon floor, and saves when it is there.
void TravelTo(int floor_no_);

/// Fades out and in, and shows the home map as the story has it now. The leader stays on its cell; nothing is saved.
void RebuildHome();

} // namespace Deepcall
