#include "tilemap/ChunkGraphic.hpp"

#include "engine/render/Painter.hpp"
#include "tilemap/Chunk.hpp"
#include "tilemap/Map.hpp"

namespace Tessary {

ChunkGraphic::ChunkGraphic(Chunk& chunk) : mChunk(&chunk) {
    pCatchesTouches = false;
}

void ChunkGraphic::Draw(Painter& painter) const {
    const Map* map = mChunk ? mChunk->map() : nullptr;
    if (!map || !map->material())
        return;
    // The vertices are in the map's space, wherever the chunk's own rectangle lies.
    const Material& material = *map->material();
    painter.DrawMesh(map->Object().LocalToWorld(), mChunk->cachedMesh(), material, material.color * pColor);
}

} // namespace Tessary
