/*
 * Brings a collider in line with a tile's description: adds a new one if the kind or object is
 * wrong, then writes the settings that differ. Shape is left to the virtual methods of the derived
 * descriptions.
 */
#include "tilemap/colliders/TileColliderBase.hpp"

#include "engine/physics/Collider.hpp"
#include "tilemap/Comparison.hpp"
#include "tilemap/editor/ComponentUtility.hpp"

namespace Tessary {

Collider& TileColliderBase::UpdateCollider(Collider* collider, GameObject& colliderObject, Vec2 pos, bool isCellObject,
                                           bool& changed) const {
    // Stays true for a new collider even if its defaults already match the description.
    changed = !collider || !isRequiredKind(*collider) || &collider->Object() != &colliderObject;
    if (changed)
        collider = &addRequiredKind(colliderObject);

    const ComponentUtility::Edit edit(*collider, "Update Collider");
    UpdateHideFlags(*collider, isCellObject);
    if (IsUpdateCollider(collider, pos)) {
        collider->pMaterial = physicsMaterial;
        if (collider->IsTrigger() != isTrigger)
            collider->SetTrigger(isTrigger);
        // A tile offset of (0.25, 0) at the centre (3.5, 2.5) gives (3.75, 2.5).
        if (!Near(collider->Offset(), offset + pos))
            collider->SetOffset(offset + pos);
        if (hasOtherShape(*collider))
            writeShape(*collider);
        changed = true;
    }
    return *collider;
}

void TileColliderBase::UpdateHideFlags(Collider& collider, bool isCellObject) {
    collider.pHideFlags.notEditable = isCellObject;
    collider.pHideFlags.hiddenInPanel = !isCellObject;
}

bool TileColliderBase::isRequiredKind(const Collider& collider) const {
    // Compares exact types, so a class derived from the required one does not match.
    return typeid(collider) == GetRequireColliderType();
}

bool TileColliderBase::IsUpdateCollider(const Collider* collider, Vec2 cellPos) const {
    // The order matters: null is ruled out before any access, and the kind before `hasOtherShape`,
    // which casts without checking.
    return !collider || collider->pMaterial != physicsMaterial || collider->IsTrigger() != isTrigger ||
           !Near(collider->Offset(), offset + cellPos) || !isRequiredKind(*collider) || hasOtherShape(*collider);
}

} // namespace Tessary
