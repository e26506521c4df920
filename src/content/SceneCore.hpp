#pragma once

namespace Deepcall {

class DirectorMain;

/// The camera, the light, the audio, the fader, the feed and the other services that the whole game uses.
void BuildCore(DirectorMain& director_);

} // namespace Deepcall
