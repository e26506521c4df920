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

    /// For a screen that covers that many of the window's pixels.
    void Compose(Vec2 pixels);

    Color Background() const { return mBackground; }
    /// In pixels of `WorldSize`.
    const DrawList& World() const { return mWorld; }
    /// In pixels of the window.
    const DrawList& Interface() const { return mInterface; }
    /// The enlarging of the world included.
    std::size_t DrawCalls() const { return mWorld.Batches().size() + 1 + mInterface.Batches().size(); }

private:
    void composeWorld();
    void applyLight(const Rect& view);

    Color mBackground = Colors::Black;
    DrawList mWorld;
    DrawList mInterface;
    std::shared_ptr<Texture> mLightMap;
    std::vector<Color> mLightSums;
};

} // namespace Engine
