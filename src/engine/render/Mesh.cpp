/*
 * Copies a mesh's triangles in and measures the box around them once, so that drawing can cull
 * without walking the vertices.
 */
#include "engine/render/Mesh.hpp"

namespace Engine {

void Mesh::Set(std::span<const MeshVertex> vertices, std::span<const int> indices) {
    mVertices.assign(vertices.begin(), vertices.end());
    mIndices.assign(indices.begin(), indices.end());
    Rect bounds = vertices.empty() ? Rect{} : Rect::At(vertices.front().position);
    for (const MeshVertex& vertex : vertices)
        bounds = bounds.Union(Rect::At(vertex.position));
    mBounds = bounds;
}

} // namespace Engine
