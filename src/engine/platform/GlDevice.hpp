#pragma once

#include "engine/render/Frame.hpp"

#include <optional>
#include <unordered_map>

namespace Engine {

/// Draws frames through OpenGL ES 3. Its context must be current for as long as it lives.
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
    /// A batch of the world as it was drawn last frame. It does not keep its texture.
    struct DrawnBatch {
        std::weak_ptr<const Texture> texture;
        int revision = 0;
        DrawList::Blend blend = DrawList::Blend::Over;
        std::vector<DrawList::Vertex> vertices;

        /// The same texture, revision and blend, and as many vertices, so that it differs only where they do.
        bool SameSource(const DrawList::Batch& batch) const;
        /// The same but for all its vertices moved by `moved`.
        bool Matches(const DrawList::Batch& batch, Vec2 moved) const;
    };

    /// How the kept picture differs from the frame before's.
    struct StillChange {
        /// The kept picture's new `mStillShift`.
        glm::ivec2 shift;
        /// In its pixels.
        std::vector<Viewport> areas;
    };

    static Target makeTarget(glm::ivec2 size);
    static void release(const Target& target);

    void draw(const Frame& frame, unsigned framebuffer, glm::ivec2 size, const Viewport& viewport);
    /// Beyond the kept picture, only `needed` (in the world's pixels) need be right: the rest is not shown.
    void drawWorld(const Frame& frame, std::span<const Rect> needed);
    /// Where the kept picture lies once its batches from `first` on are drawn as they are now, and the areas of it that
    /// differ then; none when they differ in more than their vertices and one move by whole pixels, when the view
    /// leaves it, or when too large an area would be drawn again.
    std::optional<StillChange> changedInStill(std::span<const DrawList::Batch> batches, std::size_t first) const;
    /// How far the first of `batches` that has triangles has moved since the frame before, when by whole pixels.
    std::optional<Vec2> wholeMove(std::span<const DrawList::Batch> batches) const;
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
    /// The world's background and its first `mStillCount` batches, which have not changed for a frame or more but
    /// for a move of the view by whole pixels. What holds still, such as the ground while nobody walks, is then drawn
    /// once and copied. It is `Frame::CulledSize` large, so that it has what lies just beyond the view.
    Target mStill;
    std::size_t mStillCount = 0;
    /// Where a pixel of the world's target lies in the kept picture, less that pixel.
    glm::ivec2 mStillShift{};
    static constexpr std::size_t NoBatch = -1;
    /// The batch after the kept ones that, found last frame to draw other pixels elsewhere in the target, is not kept.
    std::size_t mInexact = NoBatch;
    Color mLastBackground;
    std::vector<DrawnBatch> mLastWorld;
    std::unordered_map<const Texture*, Upload> mUploads;
};

} // namespace Engine
