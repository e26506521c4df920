/*
 * Hands a mesh to the painter with its object's transform and tint; without a mesh or a material
 * nothing is drawn.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/render/Painter.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine {

Color MeshRenderer::Tint() const {
    constexpr int ColorId = Material::PropertyId(Material::ColorProperty);
    // A block without this colour falls through to the material, so the lookup below cannot throw.
    if (pPropertyBlock && pPropertyBlock->colors.contains(ColorId))
        return pPropertyBlock->colors.at(ColorId);
    return pMaterial ? pMaterial->color : Colors::White;
}

Rect MeshRenderer::Bounds() const {
    return Object().LocalToWorld().Bounds(pMesh ? pMesh->Bounds() : Rect{});
}

void MeshRenderer::Draw(Painter& painter) const {
    if (pMesh && pMaterial)
        painter.DrawMesh(Object().LocalToWorld(), *pMesh, *pMaterial, Tint());
}

} // namespace Engine
