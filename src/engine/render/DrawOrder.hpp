#pragma once

#include <vector>

namespace Engine {

class Renderer;

/// Back to front, heeding sorting groups.
void SortForDrawing(std::vector<const Renderer*>& renderers);
/// The layer that a renderer is drawn on: its group's, if it is in one.
int DrawnLayerOf(const Renderer& renderer);

} // namespace Engine
