#pragma once

#include "engine/base/Screen.hpp"
#include "engine/render/DrawList.hpp"

namespace Engine {

/// One picture of the scene, as triangles. Composing it needs no device and changes nothing in the scene.
class Frame {
public:
    /// The world is drawn at the art's own resolution, where tiles meet exactly, and enlarged afterwards.
    static constexpr Vec2 WorldSize{Screen::Width / Screen::PixelsPerArtPixel,
                                    Screen::Height / Screen::PixelsPerArtPixel};
    /// How far beyond the view the world's renderers and the triangles of its meshes are kept, in art pixels, when the
    /// view comes to a new place. Sprites are still cut to the view as the painter draws them.
    static constexpr float CullMargin = 32;
    /// The area that renderers and mesh triangles are culled against: the view grown by the margin when it came there.
    /// It stays while the view lies within it, so that a view that moves a little finds the same triangles, only moved.
    static constexpr Vec2 CulledSize{WorldSize.x + 2 * CullMargin, WorldSize.y + 2 * CullMargin};

    /// For a screen that covers that many of the window's pixels.
    void Compose(Vec2 pixels);

    Color Background() const { return mBackground; }
    /// In pixels of `WorldSize`.
    const DrawList& World() const { return mWorld; }
    /// In pixels of `WorldSize`, `CulledSize` large: outside it, the world's triangles are left out.
    const Rect& WorldCulled() const { return mCulled; }
    /// In pixels of the window.
    const DrawList& Interface() const { return mInterface; }
    /// The enlarging of the world included.
    std::size_t DrawCalls() const { return mWorld.Batches().size() + 1 + mInterface.Batches().size(); }

private:
    void composeWorld();
    void applyLight(const Rect& view);

    Color mBackground = Colors::Black;
    /// In the world's art pixels.
    Rect mCulledInWorld;
    Rect mCulled{-Vec2(CullMargin), WorldSize + CullMargin};
    DrawList mWorld;
    DrawList mInterface;
    std::shared_ptr<Texture> mLightMap;
    std::vector<Color> mLightSums;
};

} // namespace Engine
