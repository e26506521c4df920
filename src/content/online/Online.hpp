#pragma once

namespace Deepcall {

class DirectorMain;

/// The market's screens, their link to the server, and the adverts.
void BuildOnline(DirectorMain& director_);

} // namespace Deepcall
