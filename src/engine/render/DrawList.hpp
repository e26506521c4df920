#pragma once

#include "engine/assets/Texture.hpp"

#include <span>

namespace Engine {

/// Triangles for one target, gathered into as few batches as keep the picture the same.
class DrawList {
public:
    /// The colour is premultiplied, so that additive drawing is alpha 0 and shares a batch with the rest.
    struct Vertex {
        Vec2 position;
        /// Counted from the texture's top left.
        Vec2 uv;
        Color32 color;
    };

    enum class Blend { Over, Multiply };

    struct Batch {
        std::shared_ptr<const Texture> texture;
        Blend blend = Blend::Over;
        std::vector<Vertex> vertices;
        std::vector<Rect> covered;
    };

    /// Where to append triangles that lie within `area`. They join an earlier batch when nothing since overlaps them.
    std::vector<Vertex>& VerticesFor(const Texture& texture, const Rect& area, Blend blend = Blend::Over);

    std::span<const Batch> Batches() const { return std::span(mBatches).first(mCount); }
    /// Marks an area that the list's triangles fill with an opaque colour, so that nothing drawn before the list shows
    /// there.
    void NoteOpaque(const Rect& area) { mOpaque.push_back(area); }
    std::span<const Rect> Opaque() const { return mOpaque; }
    /// Keeps the memory for the next frame.
    void Clear();

private:
    Batch& batchFor(const Texture& texture, const Rect& area, Blend blend);

    std::vector<Batch> mBatches;
    std::size_t mCount = 0;
    std::vector<Rect> mOpaque;
};

} // namespace Engine
