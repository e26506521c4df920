/*
 * Turns quads, sprites and meshes into triangles in the target's pixels and appends them to a
 * shared draw list. The view is joined to the object's transform and the tint multiplied in, and
 * the list is asked for vertices only once something is known to be visible. Quads and sprites
 * meet in one helper, which cuts upright ones to the clip; meshes are culled triangle by triangle.
 */
#include "engine/render/Painter.hpp"

#include "engine/assets/Sprite.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/scene/Time.hpp"

#include <array>

namespace Engine {
namespace {

// With alpha 0, premultiplied blending adds the colour without dimming what lies beneath: additive
// red at half alpha becomes (0.5, 0, 0, 0).
Color32 premultiplied(Color color, bool additive) {
    const float alpha = Clamp01(color.a);
    return Color32::From({color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha});
}

/// The tile shader's step to the present frame.
float animationOffset(const MeshVertex& vertex, double time) {
    const float frames = vertex.uv2.x;
    // With 4 frames at 8 a second and a u distance of 0.25, 0.7 seconds give step 5, which wraps
    // to frame 1 and an offset of 0.25.
    return frames > 1 ? static_cast<float>(std::fmod(std::floor(time * vertex.uv3.x), frames)) * vertex.uv2.y : 0;
}

} // namespace

void Painter::DrawQuad(const Affine& toWorld, const Rect& area, const Texture& texture, const Rect& source, Color color,
                       bool additive) {
    quad(pView * toWorld, area, texture, source, premultiplied(color * pTint, additive));
}

void Painter::DrawOpaqueQuad(const Affine& toWorld, const Rect& area, const Texture& texture, const Rect& source,
                             Color color) {
    const Affine toTarget = pView * toWorld;
    const Color32 drawn = premultiplied(color * pTint, false);
    const Rect covered = quad(toTarget, area, texture, source, drawn);
    // The tint may have made the colour translucent, and a turned quad does not fill its bounds;
    // neither may hide what is beneath.
    if (drawn.a == 255 && toTarget.IsUpright() && !covered.IsEmpty())
        mList->NoteOpaque(covered);
}

void Painter::DrawSprite(const Affine& toWorld, const Sprite& sprite, Color color, bool additive) {
    Affine toTarget = pView * toWorld;
    const Rect area = sprite.Bounds();
    // Turned sprites are not on the grid anyway; an upright one gets the corner of its box there, wherever its pivot
    // is, so that leaving out a clear rim moves nothing.
    toTarget.origin = Rounded(toTarget.origin);
    // If the box's corner lies 7.3 pixels left of an origin rounded to 10, the origin moves to
    // 10.3 and the corner lands on 3.
    if (const Vec2 corner = sprite.BoxBounds().min; toTarget.IsUpright())
        toTarget.origin += Rounded(toTarget.Vector(corner)) - toTarget.Vector(corner);
    quad(toTarget, area, *sprite.texture, sprite.area, premultiplied(color * pTint, additive));
}

Rect Painter::quad(const Affine& toTarget, const Rect& area, const Texture& texture, const Rect& source,
                   Color32 color) {
    const Rect bounds = toTarget.Bounds(area);
    const Rect visible = bounds.Intersection(pClip);
    // All four channels are compared because additive colours have alpha 0 yet still show. An
    // empty area must leave here, as its size is a divisor below.
    if (visible.IsEmpty() || area.IsEmpty() || color == Color32{0, 0, 0, 0})
        return {};

    // Only an upright quad is cut to the clip.
    const Rect part = visible != bounds && toTarget.IsUpright() ? toTarget.Inverse().Bounds(visible) : area;
    const auto vertex = [&](Vec2 point) {
        // Measured against the whole area, not the cut part, so that clipping does not stretch the
        // texture.
        const Vec2 share = (point - area.min) / area.Size();
        const Vec2 texel = source.min + Vec2{share.x, 1 - share.y} * source.Size();
        return DrawList::Vertex{toTarget.Point(point), texel / texture.Size(), color};
    };
    const std::array corners{vertex(part.min), vertex({part.max.x, part.min.y}), vertex(part.max),
                             vertex({part.min.x, part.max.y})};
    auto& vertices = mList->VerticesFor(texture, visible);
    vertices.insert(vertices.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
    return visible;
}

void Painter::DrawMesh(const Affine& toWorld, const Mesh& mesh, const Material& material, Color color) {
    const Affine toTarget = pView * toWorld;
    const Rect visible = toTarget.Bounds(mesh.Bounds()).Intersection(pMeshClip.value_or(pClip));
    if (visible.IsEmpty())
        return;

    // Taking the visible box back into the mesh's space once spares transforming triangles that
    // are dropped. Under a turn this box grows, so a few triangles too many may stay, but none
    // that shows is lost.
    const Rect inView = toTarget.Inverse().Bounds(visible);
    const double time = material.shader == Material::TileShader ? Time::Now() : 0;
    const Color tint = color * pTint;
    const std::vector<int>& indices = mesh.Indices();
    // Fetched at the first triangle that stays, so a mesh whose triangles all miss the view leaves
    // the list untouched.
    std::vector<DrawList::Vertex>* vertices = nullptr;
    // Neighbouring vertices mostly share their colour.
    Color32 lastColor = mesh.Vertices().empty() ? Color32{} : mesh.Vertices().front().color;
    Color32 lastDrawn = premultiplied(lastColor.ToColor() * tint, false);
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const auto corner = [&](std::size_t i) -> const MeshVertex& {
            return mesh.Vertices()[static_cast<std::size_t>(indices[first + i])];
        };
        if (!Rect::At(corner(0).position)
                 .Union(Rect::At(corner(1).position))
                 .Union(Rect::At(corner(2).position))
                 .Overlaps(inView))
            continue;
        if (!vertices)
            vertices = &mList->VerticesFor(material.mainTexture ? *material.mainTexture : *Texture::White(), visible);
        for (std::size_t i = 0; i < 3; ++i) {
            const MeshVertex& from = corner(i);
            if (from.color != lastColor) {
                lastColor = from.color;
                lastDrawn = premultiplied(lastColor.ToColor() * tint, false);
            }
            vertices->push_back(
                {toTarget.Point(from.position), {from.uv.x + animationOffset(from, time), 1 - from.uv.y}, lastDrawn});
        }
    }
}

} // namespace Engine
