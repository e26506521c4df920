#include "tilemap/ChunkMesher.hpp"

#include "engine/assets/Texture.hpp"
#include "tilemap/Chunk.hpp"
#include "tilemap/Map.hpp"
#include "tilemap/Quarter.hpp"

namespace Tessary {
namespace {

constexpr float Inset = 0.5f;
constexpr int TopLeft = 0;
constexpr int BottomRight = 3;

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

    int part = 0;
    Color color;
    if (cell.CheckCombineMesh(tile.type, part, color)) {
        const Vec2 source = tile.IndexToPos(part, 0, 0, cell.tilePos);
        const Color32 packed = Color32::From(color * tile.color);
        addQuad(tile, {origin + Vec2{0, 1}, GetUV(source, 0, 0, TopLeft, size, mTextureSize)},
                {origin + Vec2{1, 0}, GetUV(source, 1, 1, BottomRight, size, mTextureSize)},
                {packed, packed, packed, packed});
        return;
    }
    for (const Quarter quarter : Quarters) {
        const Vec2 source =
            tile.IndexToPos(cell.GetPartsIndex(quarter.x, quarter.y), quarter.x, quarter.y, cell.tilePos);
        const auto corner = [&](int i) {
            return Corner{origin + quarter.Vertex(i), GetUV(source, quarter.x, quarter.y, i, size / 2, mTextureSize)};
        };
        const auto shade = [&](int i) {
            return Color32::From(cell.GetVertexColor(quarter.x, quarter.y, i) * tile.color);
        };
        addQuad(tile, corner(TopLeft), corner(BottomRight), {shade(0), shade(1), shade(2), shade(3)});
    }
}

void ChunkMesher::addQuad(const Tile& tile, Corner topLeft, Corner bottomRight, std::array<Color32, 4> colors) {
    const Vec2 frames{tile.animation == 0 ? 1 : tile.animation, tile.GetPartsWidth() / mTextureSize.x};
    const Vec2 rate{tile.animationFrameRate, 0};
    const auto vertex = [&](const Corner& column, const Corner& row, Color32 color) {
        return MeshVertex{{column.position.x, row.position.y}, color, {column.uv.x, row.uv.y}, frames, rate};
    };
    const int first = static_cast<int>(mVertices.size());
    mVertices.insert(mVertices.end(),
                     {vertex(topLeft, topLeft, colors[0]), vertex(bottomRight, topLeft, colors[1]),
                      vertex(topLeft, bottomRight, colors[2]), vertex(bottomRight, bottomRight, colors[3])});
    mIndices.insert(mIndices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

} // namespace Tessary
