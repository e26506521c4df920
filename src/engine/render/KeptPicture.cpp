#include "engine/render/KeptPicture.hpp"

#include "engine/render/Frame.hpp"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <functional>
#include <numeric>

namespace Engine {
namespace {

using Vertex = DrawList::Vertex;

/// A change to the picture that covers more than this share of it is drawn whole again.
constexpr int LargestPartRedrawn = 4;
/// Beyond this many separate areas of change, one that covers them all is drawn again.
constexpr std::size_t MostAreasRedrawn = 8;

/// Whether a vertex now is the one before moved by `moved`.
auto movedBy(Vec2 moved) {
    return [moved](const Vertex& before, const Vertex& now) {
        return before.position + moved == now.position && before.uv == now.uv && before.color == now.color;
    };
}

/// What `corners` cover once moved by `offset`.
Rect boundsOf(std::span<const Vertex> corners, Vec2 offset = {}) {
    Rect bounds = Rect::At(corners.front().position + offset);
    for (const Vertex& corner : corners)
        bounds = bounds.Union(Rect::At(corner.position + offset));
    return bounds;
}

/// The nearest that a pixel centre of `from` to `to` comes to a texel's edge, in texels, where the texel coordinate
/// is `scale` × the pixel coordinate + `start`.
float closestToEdge(float scale, float start, float from, float to) {
    float closest = 0.5f;
    for (float pixel = std::floor(from); pixel < to; ++pixel) {
        const float texel = scale * (pixel + 0.5f) + start;
        closest = std::min(closest, std::abs(texel - std::round(texel)));
    }
    return closest;
}

/// The same for every triangle of a batch.
bool movesWholeExactly(const DrawList::Batch& batch) {
    const std::span<const Vertex> vertices = batch.vertices;
    for (std::size_t start = 0; start + 3 <= vertices.size(); start += 3)
        if (!MovesWholeExactly(vertices.subspan(start).first<3>(), *batch.texture))
            return false;
    return true;
}

/// The triangles of `batches` that may cover a pixel of `area` once moved by `offset`, batched as they were.
std::vector<DrawList::Batch> within(std::span<const DrawList::Batch> batches, const Rect& area, Vec2 offset) {
    const Rect near{area.min - 1.0f, area.max + 1.0f};
    std::vector<DrawList::Batch> parts;
    for (const DrawList::Batch& batch : batches) {
        DrawList::Batch& part = parts.emplace_back(DrawList::Batch{.texture = batch.texture, .blend = batch.blend});
        const std::span<const Vertex> vertices = batch.vertices;
        for (std::size_t start = 0; start + 3 <= vertices.size(); start += 3) {
            const std::span<const Vertex> corners = vertices.subspan(start, 3);
            if (boundsOf(corners, offset).Overlaps(near))
                part.vertices.insert(part.vertices.end(), corners.begin(), corners.end());
        }
    }
    return parts;
}

} // namespace

std::vector<Rect> Uncovered(const Rect& whole, std::span<const Rect> holes) {
    const float smallest = whole.Size().x * whole.Size().y / 64;
    std::vector<Rect> pieces{whole};
    for (Rect hole : holes) {
        // Inward to whole pixels: a pixel is left out only when the hole certainly fills it.
        hole = Rect{glm::ceil(hole.min), glm::floor(hole.max)}.Intersection(whole);
        if (hole.IsEmpty() || hole.Size().x * hole.Size().y < smallest)
            continue;
        std::vector<Rect> cut;
        for (const Rect& piece : pieces) {
            if (!piece.Overlaps(hole)) {
                cut.push_back(piece);
                continue;
            }
            const Rect middle = piece.Intersection(hole);
            for (const Rect& part :
                 {Rect{piece.min, {piece.max.x, middle.min.y}}, Rect{{piece.min.x, middle.max.y}, piece.max},
                  Rect{{piece.min.x, middle.min.y}, {middle.min.x, middle.max.y}},
                  Rect{{middle.max.x, middle.min.y}, {piece.max.x, middle.max.y}}})
                if (!part.IsEmpty())
                    cut.push_back(part);
        }
        pieces = std::move(cut);
    }
    return pieces;
}

std::vector<Rect> NeededOfWorld(std::span<const Rect> opaque, Vec2 size) {
    // A hidden world pixel is two inside the hidden area: the smoothing of a window pixel beside it reads the art pixel
    // on either side, and its rounding to whole pixels moves it by less than one more.
    const Vec2 toWorld = Frame::WorldSize / size;
    std::vector<Rect> hidden;
    for (const Rect& area : opaque)
        hidden.push_back({area.min * toWorld + 2.0f, area.max * toWorld - 2.0f});
    return Uncovered({{}, Frame::WorldSize}, hidden);
}

bool MovesWholeExactly(std::span<const Vertex, 3> corners, const Texture& texture) {
    // The rasteriser rounds corners on whole pixels exactly, but interpolates in floating point from the target's
    // origin, so that it picks another texel on another place only where a pixel's centre falls on or next to a
    // texel's edge.
    for (const Vertex& corner : corners)
        if (corner.position != glm::round(corner.position) || corner.color != corners[0].color)
            return false;
    if (&texture == Texture::White().get())
        return true;
    if (texture.GetFilter() == Texture::Filter::Smooth)
        return false;

    // Texels as an affine map of positions: upright, turned a quarter or mirrored, else the centres fall anywhere.
    const Vec2 size(texture.Width(), texture.Height());
    const Vec2 p1 = corners[1].position - corners[0].position;
    const Vec2 p2 = corners[2].position - corners[0].position;
    const float area = p1.x * p2.y - p1.y * p2.x;
    if (area == 0)
        return true;
    const Vec2 t1 = (corners[1].uv - corners[0].uv) * size;
    const Vec2 t2 = (corners[2].uv - corners[0].uv) * size;
    // Columns: how texels change with x and with y.
    const Vec2 alongX = (t1 * p2.y - t2 * p1.y) / area;
    const Vec2 alongY = (t2 * p1.x - t1 * p2.x) / area;
    const Vec2 texel0 = corners[0].uv * size;
    const Rect box = boundsOf(corners);
    constexpr float Flat = 1e-6f;
    constexpr float Margin = 1e-3f;
    for (int axis = 0; axis < 2; ++axis) {
        const float byX = alongX[axis];
        const float byY = alongY[axis];
        if (std::abs(byY) < Flat) {
            const float start = texel0[axis] - byX * corners[0].position.x;
            if (closestToEdge(byX, start, box.min.x, box.max.x) < Margin)
                return false;
        } else if (std::abs(byX) < Flat) {
            const float start = texel0[axis] - byY * corners[0].position.y;
            if (closestToEdge(byY, start, box.min.y, box.max.y) < Margin)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool KeptPicture::DrawnBatch::SameSource(const DrawList::Batch& batch) const {
    // Compared by owner, so that a texture made where a freed one was is not taken for it.
    const bool sameTexture = !texture.owner_before(batch.texture) && !batch.texture.owner_before(texture);
    return sameTexture && revision == batch.texture->Revision() && blend == batch.blend &&
           vertices.size() == batch.vertices.size();
}

bool KeptPicture::DrawnBatch::Matches(const DrawList::Batch& batch, Vec2 moved) const {
    return SameSource(batch) && std::ranges::equal(vertices, batch.vertices, movedBy(moved));
}

std::size_t KeptPicture::matchingFrom(std::span<const DrawList::Batch> batches, std::size_t first, Vec2 moved) const {
    std::size_t same = first;
    while (same < std::min(batches.size(), mLastWorld.size()) && mLastWorld[same].Matches(batches[same], moved))
        ++same;
    return same;
}

std::optional<Vec2> KeptPicture::wholeMove(std::span<const DrawList::Batch> batches) const {
    for (std::size_t i = 0; i < std::min(batches.size(), mLastWorld.size()); ++i) {
        if (batches[i].vertices.empty() || mLastWorld[i].vertices.empty())
            continue;
        const Vec2 moved = batches[i].vertices.front().position - mLastWorld[i].vertices.front().position;
        return moved == glm::round(moved) ? std::optional(moved) : std::nullopt;
    }
    return Vec2{};
}

std::optional<KeptPicture::Change> KeptPicture::changed(std::span<const DrawList::Batch> batches,
                                                        std::size_t first) const {
    if (batches.size() < mCount)
        return std::nullopt;
    // The view may have moved by whole pixels: then all that holds still has moved by as much, the other way. Where
    // the first batches are the same, it has not.
    const std::optional<Vec2> move = first == 0 ? wholeMove(batches.first(mCount)) : Vec2{};
    if (!move)
        return std::nullopt;
    const Vec2& moved = *move;
    Change change{.shift = mShift - glm::ivec2(moved)};
    if (glm::any(glm::lessThan(change.shift, glm::ivec2(0))) ||
        glm::any(glm::greaterThan(change.shift + glm::ivec2(Frame::WorldSize), glm::ivec2(Frame::CulledSize))))
        return std::nullopt;

    const glm::ivec2 keptSize = Frame::CulledSize;
    // Each changed triangle where it was and where it is in the picture, rounded outward, and a pixel more for the
    // rasteriser's own rounding of corners. Areas that overlap become one, so that a row of animated tiles is one.
    std::vector<Rect> areas;
    const auto cover = [&](std::span<const Vertex> before, std::span<const Vertex> now) {
        Rect area = boundsOf(before, Vec2(mShift)).Union(boundsOf(now, Vec2(change.shift)));
        area = {glm::max(glm::floor(area.min) - 1.0f, Vec2(0)), glm::min(glm::ceil(area.max) + 1.0f, Vec2(keptSize))};
        for (auto overlapping = areas.begin(); overlapping != areas.end();) {
            if (overlapping->Overlaps(area)) {
                area = area.Union(*overlapping);
                areas.erase(overlapping);
                overlapping = areas.begin();
            } else {
                ++overlapping;
            }
        }
        areas.push_back(area);
        if (areas.size() > MostAreasRedrawn)
            areas = {std::accumulate(areas.begin(), areas.end(), areas.front(), std::mem_fn(&Rect::Union))};
    };
    const auto same = movedBy(moved);
    for (std::size_t i = first; i < mCount; ++i) {
        const std::span<const Vertex> before = mLastWorld[i].vertices;
        const std::span<const Vertex> now = batches[i].vertices;
        if (!mLastWorld[i].SameSource(batches[i]))
            return std::nullopt;
        for (std::size_t start = 0; start < now.size(); start += 3) {
            const std::size_t count = std::min<std::size_t>(3, now.size() - start);
            if (std::ranges::equal(before.subspan(start, count), now.subspan(start, count), same))
                continue;
            if (count == 3 && !MovesWholeExactly(now.subspan(start).first<3>(), *batches[i].texture))
                return std::nullopt;
            cover(before.subspan(start, count), now.subspan(start, count));
        }
    }

    int pixels = 0;
    for (const Rect& area : areas) {
        if (area.IsEmpty())
            continue;
        change.areas.push_back(area);
        const glm::ivec2 size(area.Size());
        pixels += size.x * size.y;
    }
    if (pixels > keptSize.x * keptSize.y / LargestPartRedrawn)
        return std::nullopt;
    return change;
}

KeptPicture::Steps KeptPicture::Plan(std::span<const DrawList::Batch> batches, Color background, const Rect& culled) {
    const bool sameBackground = background == mLastBackground;
    Steps steps;
    const std::size_t unchanged = sameBackground ? matchingFrom(batches, 0, {}) : 0;
    std::size_t same = unchanged;
    if (same < mCount) {
        if (const auto change = sameBackground ? changed(batches, same) : std::nullopt) {
            // Outside those areas the picture is right already, once moved with the view. Within them, the kept
            // batches are drawn as they are now, from the background up, so that it is the same as drawn whole.
            const Vec2 moved(mShift - change->shift);
            mShift = change->shift;
            for (const Rect& area : change->areas)
                steps.redrawn.push_back(
                    {glm::ivec2(area.min), glm::ivec2(area.Size()), within(batches.first(mCount), area, Vec2(mShift))});
            same = matchingFrom(batches, mCount, moved);
        } else {
            mCount = 0;
        }
    }
    if (mCount == 0 && unchanged == 0 && sameBackground) {
        // What has moved with the view is kept from now on, as what holds still would be.
        if (const std::optional<Vec2> moved = wholeMove(batches))
            same = matchingFrom(batches, 0, *moved);
    }
    // Only what would be drawn the same anywhere is kept, as the picture lies elsewhere in its target than the world
    // does. A batch found otherwise last frame that matches it is so still.
    std::size_t keepable = mCount;
    while (keepable < same && keepable != mInexact && movesWholeExactly(batches[keepable]))
        ++keepable;
    mInexact = keepable < same ? keepable : NoBatch;
    same = keepable;
    steps.added = mCount;
    if (same > mCount) {
        if (mCount == 0) {
            // The picture covers what the world's triangles were culled against.
            const glm::ivec2 keptSize = Frame::CulledSize;
            mShift = glm::clamp(glm::ivec2(-culled.min), glm::ivec2(0), keptSize - glm::ivec2(Frame::WorldSize));
            steps.fresh = true;
        }
        mCount = same;
    }
    steps.shift = mShift;
    steps.kept = mCount;

    mLastBackground = background;
    mLastWorld.resize(batches.size());
    // The first `unchanged` are stored as they are already.
    for (std::size_t i = unchanged; i < batches.size(); ++i) {
        DrawnBatch& drawn = mLastWorld[i];
        drawn.texture = batches[i].texture;
        drawn.revision = batches[i].texture->Revision();
        drawn.blend = batches[i].blend;
        drawn.vertices.assign(batches[i].vertices.begin(), batches[i].vertices.end());
    }
    return steps;
}

} // namespace Engine
