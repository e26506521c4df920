#pragma once

#include "core/debug/Gizmos.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// Outlines its object's box collider for whoever inspects the scene. The running game draws nothing.
class VisibleCollider : public Component {
public:
    /// None without an enabled box collider.
    std::optional<AppUtility::Gizmo> OnDrawGizmos() const {
        const BoxCollider* box = Object().Get<BoxCollider>();
        return box && box->IsEnabled() ? std::optional(AppUtility::GizmoCollider(*box, {1, 0, 0})) : std::nullopt;
    }
};

} // namespace Deepcall
