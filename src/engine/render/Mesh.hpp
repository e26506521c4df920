#pragma once

#include "engine/base/Color.hpp"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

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
    /// A mesh is flat and faces the camera, so all its vertices share one normal and one tangent.
    static constexpr glm::vec3 Normal{0, 0, -1};
    static constexpr glm::vec4 Tangent{1, 0, 0, -1};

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

    /// The number by which a property is addressed; -1 for a name that the shader does not know.
    static constexpr int PropertyId(std::string_view name) {
        return name == MainTextureProperty ? 0 : name == ColorProperty ? 1 : -1;
    }

    std::string shader{TileShader};
    std::shared_ptr<Texture> mainTexture;
    Color color;
};

} // namespace Engine
