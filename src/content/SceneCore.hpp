#pragma once

namespace Deepcall {

class DirectorMain;

/// The camera, the light, the audio, the fader, the feed and the other services that every subsystem uses.
void BuildCore(DirectorMain& director_);

} // namespace Deepcall
