#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Color.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Mesh.hpp"
#include "masterdata/Defines.hpp"

#include <optional>

/// Drawing aids for whoever inspects the scene. They only describe a figure; the running game draws none.
namespace Deepcall::AppUtility {

/// A closed line in the world.
struct Gizmo {
    Outline points;
    Color color;
};

Gizmo GizmoCircle(Vec2 center_, float radius_, Color color_ = {0.8f, 0.8f, 0.6f, 0.5f});
Gizmo GizmoCollider(const BoxCollider& box_, Color color_ = {0.5f, 0.5f, 0.5f});
/// A creature's field of view. No points without a facing.
Gizmo GizmoEyeFan(Vec2 pos_, Defines::Direction dir_, float angle_, float dist_,
                  Color color_ = {0.8f, 0.4f, 0.2f, 0.5f});
/// A fan of radius 1 that opens upward, by at most 360 degrees. None unless both values are positive.
std::optional<Mesh> CreateFanMesh(float angle_, int triangle_count_);

} // namespace Deepcall::AppUtility
