#pragma once

#include "engine/audio/AudioOutput.hpp"

#include <memory>

namespace Engine {

/// The machine's audio device; none when it has none.
std::unique_ptr<AudioOutput> OpenSpeakers();

} // namespace Engine
