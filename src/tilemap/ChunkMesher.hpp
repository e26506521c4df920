#pragma once

#include "engine/render/Mesh.hpp"
#include "tilemap/Fwd.hpp"

#include <array>

namespace Tessary {

/// Turns the cells of a chunk into quads. One serves all chunks, so that its buffers keep their capacity.
class ChunkMesher {
public:
    /// One corner of the sheet square at `pos`. Edges that are edges of the cell, which are those on the side of
    /// quarter (x, y), move half a pixel inward so that the neighbouring picture never bleeds in.
    static Vec2 GetUV(Vec2 pos, int x, int y, int index, float tileSize, Vec2 textureSize);

    /// The chunk's map must have a tile set with a material.
    void Build(const Chunk& chunk, Mesh& mesh);

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    void updateTile(const Cell& cell, const Tile& tile);
    void reserveQuads(std::size_t count);
    void useTile(const Tile& tile);
    void addQuad(Corner topLeft, Corner bottomRight, std::array<Color32, 4> colors);

    Vec2 mTextureSize;
    // What the vertices of the tile in hand share.
    Vec2 mFrames;
    Vec2 mFrameRate;
    Color32 mTileColor;

    // Both have room for the fullest chunk so far. Every quad has the same indices, so those are written only once.
    std::size_t mQuadCount = 0;
    std::vector<MeshVertex> mVertices;
    std::vector<int> mIndices;
};

} // namespace Tessary
