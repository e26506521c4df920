#pragma once

namespace Engine {}

/// The game speaks the engine's vocabulary (objects, handles, vectors, tweens) without a prefix.
namespace Deepcall {
using namespace Engine;
}
