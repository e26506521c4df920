#include "tilemap/ChunkMesher.hpp"

#include "engine/assets/Texture.hpp"
#include "tilemap/Chunk.hpp"
#include "tilemap/Map.hpp"
#include "tilemap/Quarter.hpp"

namespace Tessary {
namespace {

constexpr float Inset = 0.5f;

float edgeAt(float start, float size, int corner, int side) {
    if (corner == 0)
        return side == 0 ? start + Inset : start;
    return side == 1 ? start + size - Inset : start + size;
}

} // namespace

Vec2 ChunkMesher::GetUV(Vec2 pos, int x, int y, int index, float tileSize, Vec2 textureSize) {
    return {edgeAt(pos.x, tileSize, index % 2, x) / textureSize.x,
            1 - edgeAt(pos.y, tileSize, index / 2, y) / textureSize.y};
}

void ChunkMesher::Build(const Chunk& chunk, Mesh& mesh) {
    const TileSet& tileSet = *chunk.map()->tileSet();
    const auto& texture = tileSet.material->mainTexture;
    mTextureSize = texture ? texture->Size() : Vec2{1, 1};
    mVertices.clear();
    mIndices.clear();
    for (const auto& cell : chunk.cells()) {
        if (const Tile* tile = cell->tile; tile && tile->tileSet() == &tileSet)
            updateTile(*cell, *tile);
    }
    mesh.Set(mVertices, mIndices);
}

void ChunkMesher::updateTile(const Cell& cell, const Tile& tile) {
    const Vec2 origin = Map::MapPointToLocalPoint(cell.position);
    const auto size = static_cast<float>(tile.size);
    const Vec2 frames{tile.animation == 0 ? 1 : tile.animation, tile.GetPartsWidth() / mTextureSize.x};
    const Vec2 rate{tile.animationFrameRate, 0};

    int part = 0;
    Color color;
    if (cell.CheckCombineMesh(tile.type, part, color)) {
        const Vec2 source = tile.IndexToPos(part, 0, 0, cell.tilePos);
        const Color32 packed = Color32::From(color * tile.color);
        addQuadIndices();
        // Each corner of the whole cell is the same corner of the quarter that lies there.
        for (int i = 0; i < Quarter::VertexCount; ++i) {
            const Quarter corner = Quarters[i];
            mVertices.push_back({origin + corner.Vertex(i), packed,
                                 GetUV(source, corner.x, corner.y, i, size, mTextureSize), frames, rate});
        }
        return;
    }
    for (const Quarter quarter : Quarters) {
        const auto [x, y] = quarter;
        const Vec2 source = tile.IndexToPos(cell.GetPartsIndex(x, y), x, y, cell.tilePos);
        addQuadIndices();
        for (int i = 0; i < Quarter::VertexCount; ++i) {
            const Color32 packed = Color32::From(cell.GetVertexColor(x, y, i) * tile.color);
            mVertices.push_back(
                {origin + quarter.Vertex(i), packed, GetUV(source, x, y, i, size / 2, mTextureSize), frames, rate});
        }
    }
}

void ChunkMesher::addQuadIndices() {
    const int first = static_cast<int>(mVertices.size());
    for (const int corner : {0, 1, 2, 2, 1, 3})
        mIndices.push_back(first + corner);
}

} // namespace Tessary
