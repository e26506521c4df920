/*
 * Sorts triangles into batches by texture and blend. The vertices returned are to be filled before
 * the next call, which may move the batches.
 */
#include "engine/render/DrawList.hpp"

namespace Engine {

std::vector<DrawList::Vertex>& DrawList::VerticesFor(const Texture& texture, const Rect& area, Blend blend) {
    Batch& batch = batchFor(texture, area, blend);
    batch.covered.push_back(area);
    return batch.vertices;
}

DrawList::Batch& DrawList::batchFor(const Texture& texture, const Rect& area, Blend blend) {
    // Searches from the newest back. With batches A then B, a new area for A joins A unless it
    // overlaps B; then it starts a third batch, to stay on top.
    for (std::size_t i = mCount; i-- > 0;) {
        Batch& batch = mBatches[i];
        if (batch.texture.get() == &texture && batch.blend == blend)
            return batch;
        if (std::ranges::any_of(batch.covered, [&area](const Rect& covered) { return covered.Overlaps(area); }))
            break;
    }
    if (mCount == mBatches.size())
        mBatches.emplace_back();
    Batch& batch = mBatches[mCount++];
    batch.texture = texture.shared_from_this();
    batch.blend = blend;
    return batch;
}

void DrawList::Clear() {
    for (Batch& batch : mBatches) {
        batch.texture.reset();
        batch.vertices.clear();
        batch.covered.clear();
    }
    mCount = 0;
    mOpaque.clear();
}

} // namespace Engine
