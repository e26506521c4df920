#pragma once

#include "core/services/Logs.hpp"
#include "core/services/Sounds.hpp"
#include "engine/base/Callback.hpp"

#include <string>

namespace Deepcall {

using Sound = Master::Sound::Type;

/// A line in the message window, without a speaker.
void Tell(std::string text_, Action then_ = {});
/// A yes-or-no question in the message window, without a speaker.
void Ask(std::string question_, Action yes_);

} // namespace Deepcall
