#pragma once

#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"

#include <optional>

namespace Engine {

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> pMesh;
    std::shared_ptr<Material> pMaterial;
    /// Takes the place of the material's colour for this renderer alone.
    std::optional<Color> pColorOverride;

    Rect Bounds() const override;
    void Draw(Painter& painter) const override;
};

} // namespace Engine
