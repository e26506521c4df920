#pragma once

#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"

#include <map>

namespace Engine {

/// Values that take the place of a material's own, for just the renderers that share the block.
struct MaterialPropertyBlock {
    /// By `Material::PropertyId`.
    std::map<int, Color> colors;
};

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> pMesh;
    std::shared_ptr<Material> pMaterial;
    std::shared_ptr<const MaterialPropertyBlock> pPropertyBlock;

    /// The block's colour where it has one, else the material's.
    Color Tint() const;
    Rect Bounds() const override;
    void Draw(Painter& painter) const override;
};

} // namespace Engine
