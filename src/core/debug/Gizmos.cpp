/*
 * Computes outlines and a fan mesh as plain data. The eye fan and the mesh share a helper that
 * yields a fan of radius 1 around the origin; the mesh uses it as it is, while the eye fan turns,
 * scales and moves it into the world.
 */
#include "core/debug/Gizmos.hpp"

#include "core/services/AppUtility.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall::AppUtility {
namespace {

constexpr float FullTurn = 360;
constexpr int CircleSegments = 32;
constexpr int EyeFanTriangles = 12;

/// The origin, then the rim from left to right.
Outline createFanVertices(float angle_, int triangle_count_) {
    const float spread = Radians(std::min(angle_, FullTurn));
    Outline points{Vec2{}};
    for (int i = 0; i <= triangle_count_; ++i) {
        // The factor runs from -0.5 to 0.5, so a fan of 90 degrees goes from -45 to 45. Zero
        // points up, hence sine for x and cosine for y.
        const float turn = spread * (static_cast<float>(i) / static_cast<float>(triangle_count_) - 0.5f);
        points.emplace_back(std::sin(turn), std::cos(turn));
    }
    return points;
}

} // namespace

Gizmo GizmoCircle(Vec2 center_, float radius_, Color color_) {
    Gizmo circle{{}, color_};
    for (int i = 0; i < CircleSegments; ++i)
        circle.points.push_back(center_ + Rotated({radius_, 0}, FullTurn * static_cast<float>(i) / CircleSegments));
    return circle;
}

Gizmo GizmoCollider(const BoxCollider& box_, Color color_) {
    Gizmo outline{{}, color_};
    const Vec2 half = box_.Bounds().Size() / 2.0f;
    // The corners go round the box in order, so the closed line does not cross itself.
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}})
        outline.points.push_back(box_.Object().LocalToWorld().Point(box_.Offset() + corner * half));
    return outline;
}

Gizmo GizmoEyeFan(Vec2 pos_, Defines::Direction dir_, float angle_, float dist_, Color color_) {
    const Vec2 ahead = GetDirectionVector(dir_) * dist_;
    if (ahead == Vec2{} || angle_ <= 0)
        return {{}, color_};
    // A quarter turn clockwise with the same length, so both axes carry the distance: with ahead
    // (0, 3), right is (3, 0).
    const Vec2 right{ahead.y, -ahead.x};
    Gizmo fan{createFanVertices(angle_, EyeFanTriangles), color_};
    for (Vec2& point : fan.points)
        point = pos_ + right * point.x + ahead * point.y;
    return fan;
}

std::optional<Mesh> CreateFanMesh(float angle_, int triangle_count_) {
    if (angle_ <= 0 || triangle_count_ <= 0)
        return std::nullopt;
    std::vector<MeshVertex> vertices;
    for (const Vec2& point : createFanVertices(angle_, triangle_count_))
        vertices.push_back({.position = point});
    std::vector<int> indices;
    // Each triangle joins the origin to two neighbouring rim points. The helper returns n + 2
    // points for n triangles, so the largest index, n + 1, is the last point.
    for (int i = 0; i < triangle_count_; ++i)
        indices.insert(indices.end(), {0, i + 1, i + 2});
    Mesh mesh;
    mesh.Set(vertices, indices);
    return mesh;
}

} // namespace Deepcall::AppUtility
