#pragma once

#include "engine/render/DrawList.hpp"

#include <optional>

namespace Engine {

/// `whole` less the holes, in whole pixels, as rectangles that do not overlap. A pixel is left out only where a hole
/// certainly fills it; holes smaller than a 64th of `whole`, too small to be worth a cut, stay.
std::vector<Rect> Uncovered(const Rect& whole, std::span<const Rect> holes);

/// The parts of the world, in its pixels, that enlarging it reads when `opaque` hides some of a viewport `size` pixels
/// large, as rectangles that do not overlap. Beyond what is kept, only these need be drawn.
std::vector<Rect> NeededOfWorld(std::span<const Rect> opaque, Vec2 size);

/// Whether a triangle covers and shows the same pixels wherever it is moved by whole pixels.
bool MovesWholeExactly(std::span<const DrawList::Vertex, 3> corners, const Texture& texture);

/// The bookkeeping of a picture of the world's leading batches that a device keeps from frame to frame: which batches
/// it may hold, where it lies, and which of its areas must be drawn again. What holds still, such as the ground while
/// nobody walks, is then drawn once and copied. It is `Frame::CulledSize` large, so that it has what lies just beyond
/// the view, and a view that moves by whole pixels moves within it. This draws nothing: a device carries out `Plan`.
class KeptPicture {
public:
    /// An area of the picture, in its pixels, to clear to the background and draw again from `batches`: the kept
    /// batches' triangles that may cover it, batched as they are.
    struct Redraw {
        glm::ivec2 origin;
        glm::ivec2 size;
        std::vector<DrawList::Batch> batches;
    };
    /// What brings the picture up to date for a frame, in this order. The kept batches are drawn into it moved by
    /// `shift`; then the world is a copy of it, with the frame's batches from `kept` on drawn over.
    struct Steps {
        /// Where a pixel of the world's target lies in the picture, less that pixel.
        glm::ivec2 shift{};
        std::vector<Redraw> redrawn;
        /// The picture starts afresh, cleared to the background before the added batches are drawn.
        bool fresh = false;
        /// The frame's batches from `added` to `kept` are drawn into the picture as they are.
        std::size_t added = 0;
        /// How many of the frame's leading batches the picture holds. With none, the world is cleared to the
        /// background instead of copied.
        std::size_t kept = 0;
    };

    /// The steps for a frame's world, which is then taken as drawn. `culled` is `Frame::WorldCulled`.
    Steps Plan(std::span<const DrawList::Batch> batches, Color background, const Rect& culled);

private:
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
    /// How the picture differs from the frame before's.
    struct Change {
        /// The picture's new `mShift`.
        glm::ivec2 shift;
        /// In its pixels, ending on whole ones.
        std::vector<Rect> areas;
    };

    /// Where the picture lies once its batches from `first` on are drawn as they are now, and the areas of it that
    /// differ then; none when they differ in more than their vertices and one move by whole pixels, when the view
    /// leaves it, or when too large an area would be drawn again.
    std::optional<Change> changed(std::span<const DrawList::Batch> batches, std::size_t first) const;
    /// How far the first of `batches` that has triangles has moved since the frame before, when by whole pixels.
    std::optional<Vec2> wholeMove(std::span<const DrawList::Batch> batches) const;
    /// How many of `batches` from `first` on are the same as the frame before's but for a move by `moved`.
    std::size_t matchingFrom(std::span<const DrawList::Batch> batches, std::size_t first, Vec2 moved) const;

    /// The world's background and its first `mCount` batches, which have not changed for a frame or more but for a
    /// move of the view by whole pixels.
    std::size_t mCount = 0;
    glm::ivec2 mShift{};
    static constexpr std::size_t NoBatch = -1;
    /// The batch after the kept ones that, found last frame to draw other pixels elsewhere in the target, is not kept.
    std::size_t mInexact = NoBatch;
    Color mLastBackground;
    std::vector<DrawnBatch> mLastWorld;
};

} // namespace Engine
