#pragma once

#include "engine/ui/Graphic.hpp"
#include "tilemap/Fwd.hpp"

namespace Tessary {

/// Draws a chunk of a map that lies on a canvas. Touches pass through it.
class ChunkGraphic final : public Graphic {
public:
    explicit ChunkGraphic(Chunk& chunk);

    void Draw(Painter& painter) const override;

private:
    Ref<Chunk> mChunk;
};

} // namespace Tessary
