#pragma once

#include "engine/base/Affine.hpp"
#include "engine/base/Color.hpp"

#include <optional>

namespace Engine {

class DrawList;
class Mesh;
class Texture;
struct Material;
struct Sprite;

/// What renderers and interface graphics draw with. It places, tints, clips and culls into a `DrawList`.
/// A copy with other fields paints a part of the scene differently.
class Painter {
public:
    Painter(DrawList& list, const Affine& view, const Rect& clip) : pView(view), pClip(clip), mList(&list) {}

    /// From the world to pixels of the target, y upward.
    Affine pView;
    /// In pixels of the target.
    Rect pClip;
    Color pTint;
    /// In pixels of the target, where meshes are culled against it instead of the clip. The world's tiles then keep
    /// the triangles just beyond the view, so that a view moved a little finds the same ones.
    std::optional<Rect> pMeshClip;

    /// Fills `area`, placed by `toWorld`, with the texels `source` (counted from the texture's top left).
    void DrawQuad(const Affine& toWorld, const Rect& area, const Texture& texture, const Rect& source, Color color,
                  bool additive = false);
    /// The same for texels that are all opaque: where the colour is too, nothing drawn before the list shows there.
    void DrawOpaqueQuad(const Affine& toWorld, const Rect& area, const Texture& texture, const Rect& source,
                        Color color);
    /// With its pivot on the origin of `toWorld`, on a whole pixel so that it does not shimmer as it moves.
    void DrawSprite(const Affine& toWorld, const Sprite& sprite, Color color, bool additive = false);
    /// Triangles outside the clip (or the mesh clip) are dropped; those across its edge are not cut.
    void DrawMesh(const Affine& toWorld, const Mesh& mesh, const Material& material, Color color);

private:
    /// Answers the bounds within the clip of what it draws, exact for an upright quad; empty when nothing is drawn.
    Rect quad(const Affine& toTarget, const Rect& area, const Texture& texture, const Rect& source, Color32 color);

    DrawList* mList;
};

} // namespace Engine
