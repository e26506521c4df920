#pragma once

#include "engine/render/Frame.hpp"
#include "engine/render/KeptPicture.hpp"

#include <unordered_map>

namespace Engine {

/// Draws frames through OpenGL ES 3. Its context must be current for as long as it lives.
///
/// Besides the world's target at the art's resolution, it keeps a picture of what holds still in the world, such as
/// the ground while nobody walks, so that a frame copies that in place of drawing it again; the textures it has
/// uploaded, until their owners let them go, so that a sheet is uploaded again only once it is edited; and one buffer
/// that all triangles pass through. `KeptPicture` works out what the picture holds: this carries it out.
class GlDevice {
public:
    /// Pixels from the bottom left of what is drawn into.
    struct Viewport {
        glm::ivec2 origin;
        glm::ivec2 size;
    };

    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// Into the window, `size` pixels large, which is black outside the viewport.
    void Draw(const Frame& frame, glm::ivec2 size, const Viewport& viewport) { draw(frame, 0, size, viewport); }
    /// Into memory.
    Picture Capture(const Frame& frame, glm::ivec2 size);
    /// Waits until everything has been drawn.
    static void Finish();

private:
    struct Target {
        unsigned framebuffer = 0;
        unsigned texture = 0;
    };
    struct Upload {
        std::weak_ptr<const Texture> source;
        unsigned texture = 0;
        int revision = -1;
    };

    static Target makeTarget(glm::ivec2 size);
    static void release(const Target& target);

    void draw(const Frame& frame, unsigned framebuffer, glm::ivec2 size, const Viewport& viewport);
    /// Beyond the kept picture, only `needed` (in the world's pixels) need be right: the rest is not shown.
    void drawWorld(const Frame& frame, std::span<const Rect> needed);
    /// A light multiplied over the whole target is drawn only within `needed`, where that is given. `offset` moves
    /// everything drawn, in the target's pixels.
    void drawBatches(std::span<const DrawList::Batch> batches, Vec2 targetSize, std::span<const Rect> needed = {},
                     Vec2 offset = {});
    /// Into the parts of the viewport that `shown` lists, in its pixels.
    void enlargeWorld(const Viewport& viewport, std::span<const Rect> shown) const;
    void bind(const std::shared_ptr<const Texture>& texture);

    unsigned mSpriteProgram;
    unsigned mSheetProgram;
    unsigned mColourProgram;
    unsigned mEnlargeProgram;
    unsigned mVertexArray = 0;
    unsigned mVertexBuffer = 0;
    Target mWorld;
    /// A picture of the world's leading batches that have not changed but for a move of the view by whole pixels, kept
    /// from frame to frame and copied in place of drawing them again; made when first needed. `mKept` says what it
    /// holds, where it lies and which of its areas to draw again.
    Target mKeptTarget;
    KeptPicture mKept;
    std::unordered_map<const Texture*, Upload> mUploads;
};

} // namespace Engine
