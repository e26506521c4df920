/*
 * Builds a chunk's mesh from the tiles of its cells. Build reserves room for the worst case, in
 * which no cell can be merged, then walks the cells: useTile loads what a tile's vertices share,
 * and updateTile emits either one quad for the cell or one for each quarter. addQuad appends to
 * buffers that outlive the call, so only the first mQuadCount quads belong to the current chunk.
 */
#include "tilemap/ChunkMesher.hpp"

#include "engine/assets/Texture.hpp"
#include "tilemap/Chunk.hpp"
#include "tilemap/Map.hpp"
#include "tilemap/Quarter.hpp"

#include <utility>

namespace Tessary {
namespace {

constexpr float Inset = 0.5f;
constexpr int TopLeft = 0;
constexpr int BottomRight = 3;
constexpr std::array QuadIndices{0, 1, 2, 2, 1, 3};

// One coordinate of a sheet square, where `corner` picks its start or end and `side` the end that
// is inset. For a start of 16 and a size of 8, side 0 gives 16.5 and 24, and side 1 gives 16 and
// 23.5.
float edgeAt(float start, float size, int corner, int side) {
    if (corner == 0)
        return side == 0 ? start + Inset : start;
    return side == 1 ? start + size - Inset : start + size;
}

} // namespace

// Corners count row by row from the top left. Sheet rows count downward while v runs upward, hence
// the 1 minus. At pos (0, 0) with size 8 on a 64 by 64 texture, quarter (0, 0) has corner 3 at
// (0.125, 0.875).
Vec2 ChunkMesher::GetUV(Vec2 pos, int x, int y, int index, float tileSize, Vec2 textureSize) {
    return {edgeAt(pos.x, tileSize, index % 2, x) / textureSize.x,
            1 - edgeAt(pos.y, tileSize, index / 2, y) / textureSize.y};
}

void ChunkMesher::Build(const Chunk& chunk, Mesh& mesh) {
    const TileSet& tileSet = *chunk.map()->tileSet();
    const auto& texture = tileSet.material->mainTexture;
    // A size of 1 keeps the divisions by it valid when there is no texture.
    mTextureSize = texture ? texture->Size() : Vec2{1, 1};
    mQuadCount = 0;
    reserveQuads(chunk.cells().size() * std::size(Quarters));
    const Tile* inHand = nullptr;
    for (const auto& cell : chunk.cells()) {
        const Tile* tile = cell->tile;
        if (!tile || tile->tileSet() != &tileSet)
            continue;
        // Neighbours in the list often share a tile, so its values are loaded only when the tile
        // differs from the previous cell's.
        if (std::exchange(inHand, tile) != tile)
            useTile(*tile);
        updateTile(*cell, *tile);
    }
    mesh.Set({mVertices.data(), mQuadCount * Quarter::VertexCount}, {mIndices.data(), mQuadCount * QuadIndices.size()});
}

void ChunkMesher::reserveQuads(std::size_t count) {
    while (mVertices.size() < count * Quarter::VertexCount) {
        // The indices come before the resize, because the old vertex count is the new quad's base:
        // 0, 1, 2, 2, 1, 3 for the first and 4, 5, 6, 6, 5, 7 for the second.
        for (const int corner : QuadIndices)
            mIndices.push_back(static_cast<int>(mVertices.size()) + corner);
        mVertices.resize(mVertices.size() + Quarter::VertexCount);
    }
}

void ChunkMesher::useTile(const Tile& tile) {
    // An `animation` of 0 counts as one frame. The step is a fraction of the texture's width, so
    // Build must have set mTextureSize already.
    mFrames = {tile.animation == 0 ? 1 : tile.animation, tile.GetPartsWidth() / mTextureSize.x};
    mFrameRate = {tile.animationFrameRate, 0};
    mTileColor = Color32::From(tile.color);
}

void ChunkMesher::updateTile(const Cell& cell, const Tile& tile) {
    const Vec2 origin = Map::MapPointToLocalPoint(cell.position);
    const auto size = static_cast<float>(tile.size);

    int part = 0;
    Color color;
    if (cell.CheckCombineMesh(tile.type, part, color)) {
        // A plain tile's cell has no common part, and its picture does not depend on one.
        const Vec2 source = tile.IndexToPos(tile.type == Tile::Type::Normal ? Part::Fill : part, 0, 0, cell.tilePos);
        const Color32 packed = cell.hasVertexColors() ? Color32::From(color * tile.color) : mTileColor;
        // Passing side 0 for the top left and side 1 for the bottom right insets all four edges of
        // the whole picture.
        addQuad({origin + Vec2{0, 1}, GetUV(source, 0, 0, TopLeft, size, mTextureSize)},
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
        std::array colors{mTileColor, mTileColor, mTileColor, mTileColor};
        for (int i = 0; cell.hasVertexColors() && i < Quarter::VertexCount; ++i)
            colors[i] = Color32::From(cell.GetVertexColor(quarter.x, quarter.y, i) * tile.color);
        addQuad(corner(TopLeft), corner(BottomRight), colors);
    }
}

void ChunkMesher::addQuad(Corner topLeft, Corner bottomRight, std::array<Color32, 4> colors) {
    // Two opposite corners fix the quad: x and u come from one, y and v from the other. The order
    // is top left, top right, bottom left, bottom right, as QuadIndices expects.
    const auto vertex = [&](const Corner& column, const Corner& row, Color32 color) {
        return MeshVertex{{column.position.x, row.position.y}, color, {column.uv.x, row.uv.y}, mFrames, mFrameRate};
    };
    MeshVertex* quad = &mVertices[mQuadCount++ * Quarter::VertexCount];
    quad[0] = vertex(topLeft, topLeft, colors[0]);
    quad[1] = vertex(bottomRight, topLeft, colors[1]);
    quad[2] = vertex(topLeft, bottomRight, colors[2]);
    quad[3] = vertex(bottomRight, bottomRight, colors[3]);
}

} // namespace Tessary
