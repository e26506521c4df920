#include "engine/render/MeshRenderer.hpp"

#include "engine/render/Painter.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine {

Rect MeshRenderer::Bounds() const {
    return Object().LocalToWorld().Bounds(pMesh ? pMesh->Bounds() : Rect{});
}

void MeshRenderer::Draw(Painter& painter) const {
    if (pMesh && pMaterial)
        painter.DrawMesh(Object().LocalToWorld(), *pMesh, *pMaterial, pColorOverride.value_or(pMaterial->color));
}

} // namespace Engine
