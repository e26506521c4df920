#pragma once

#include "engine/base/Color.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

struct MeshVertex {
    Vec2 position;
    Color32 color;
    /// Counted from the texture's bottom left.
    Vec2 uv;
    /// For the tile shader: (frame count, u distance between frames) and (frames a second, 0).
    Vec2 uv2;
    Vec2 uv3;
};

/// Triangles that can be replaced at any time.
class Mesh {
public:
    void Set(std::span<const MeshVertex> vertices, std::span<const int> indices);
    void Clear() { Set({}, {}); }

    const std::vector<MeshVertex>& Vertices() const { return mVertices; }
    const std::vector<int>& Indices() const { return mIndices; }
    const Rect& Bounds() const { return mBounds; }

private:
    std::vector<MeshVertex> mVertices;
    std::vector<int> mIndices;
    Rect mBounds;
};

/// How a mesh is coloured: texture × vertex colour × `color`.
struct Material {
    /// Also steps u through the frames that `uv2` and `uv3` describe.
    static constexpr std::string_view TileShader = "Tessary/Tiles/Diffuse";
    /// The names of the shader's two properties, `mainTexture` and `color`.
    static constexpr std::string_view MainTextureProperty = "_MainTex";
    static constexpr std::string_view ColorProperty = "_Color";

    std::string shader{TileShader};
    std::shared_ptr<Texture> mainTexture;
    Color color;
};

} // namespace Engine
