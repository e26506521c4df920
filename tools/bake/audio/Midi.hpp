#pragma once

#include <string_view>

namespace Bake {

/// Seconds from the start of a MIDI file to the end of the bar in which its last note begins.
/// A tune keeps one tempo and one metre. Throws when the file is cut short or holds no note.
double LoopSeconds(std::string_view midi);

} // namespace Bake
