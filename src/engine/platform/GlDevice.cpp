#include "engine/platform/GlDevice.hpp"

#include "engine/base/Check.hpp"
#include "engine/base/Debug.hpp"

#include <GLES3/gl3.h>

#include <glm/common.hpp>
#include <glm/vec4.hpp>
#include <glm/vector_relational.hpp>

#include <array>
#include <functional>
#include <numeric>
#include <utility>

namespace Engine {
namespace {

using Vertex = DrawList::Vertex;

/// A change to the kept picture that covers more than this share of it is drawn whole again.
constexpr int LargestPartOfStillRedrawn = 4;
/// Beyond this many separate areas of change, one that covers them all is drawn again.
constexpr std::size_t MostAreasRedrawn = 8;

constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePosition;
layout(location = 2) in vec4 vertexColor;
uniform vec2 targetSize;
uniform vec2 offset;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = vec4((position + offset) / targetSize * 2.0 - 1.0, 0.0, 1.0);
    uv = texturePosition;
    color = vertexColor;
})";

constexpr const char* SpriteShader = R"(#version 300 es
precision highp float;
uniform sampler2D sheet;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(sheet, uv) * color; })";

// The same, for batches that need only one of the two: the software renderer then reads less for every pixel.
constexpr const char* SheetShader = R"(#version 300 es
precision highp float;
uniform sampler2D sheet;
in vec2 uv;
out vec4 pixel;
void main() { pixel = texture(sheet, uv); })";

constexpr const char* ColourShader = R"(#version 300 es
precision highp float;
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

// Point sampling, but a window pixel that straddles two art pixels mixes them. Without that, art pixels would be of
// unequal widths at most window sizes, and would crawl as the view scrolls. `uv` counts art pixels.
constexpr const char* EnlargeShader = R"(#version 300 es
precision highp float;
uniform sampler2D sheet;
uniform vec2 worldSize;
uniform float scale;
in vec2 uv;
out vec4 pixel;
void main() {
    vec2 seam = floor(uv + 0.5);
    pixel = texture(sheet, (seam + clamp((uv - seam) * scale, -0.5, 0.5)) / worldSize);
})";

GLuint makeProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair<GLenum, const char*>{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    Check(linked == GL_TRUE, "a shader does not compile");
    return program;
}

void setFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

GLuint makeTexture(GLint filter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    setFilter(filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void store(glm::ivec2 size, const Color32* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void premultiply(std::span<Color32> pixels) {
    for (Color32& pixel : pixels) {
        const auto times = [alpha = pixel.a](std::uint8_t value) {
            return static_cast<std::uint8_t>((value * alpha + 127) / 255);
        };
        pixel = {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
    }
}

/// `offset` moves what is drawn, in the target's pixels.
void use(GLuint program, Vec2 targetSize, Vec2 offset = {}) {
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "targetSize"), targetSize.x, targetSize.y);
    glUniform2f(glGetUniformLocation(program, "offset"), offset.x, offset.y);
}

void drawTriangles(std::span<const Vertex> vertices) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void clear(GLuint framebuffer, Color color) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Calls `draw` cut to each of `areas`, in whole pixels from `origin`.
void scissored(std::span<const Rect> areas, glm::ivec2 origin, const std::function<void()>& draw) {
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& area : areas) {
        const glm::ivec2 from = origin + glm::ivec2(area.min);
        const glm::ivec2 extent(area.Size());
        glScissor(from.x, from.y, extent.x, extent.y);
        draw();
    }
    glDisable(GL_SCISSOR_TEST);
}

/// Blackens the letterbox. The world covers the viewport, so what the target held there need not even be read.
void clearOutside(GLuint framebuffer, glm::ivec2 size, const GlDevice::Viewport& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const GLenum color = framebuffer == 0 ? GL_COLOR : GL_COLOR_ATTACHMENT0;
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &color);

    const glm::ivec2 end = viewport.origin + viewport.size;
    const std::array bands{glm::ivec4{0, 0, viewport.origin.x, size.y}, glm::ivec4{end.x, 0, size.x - end.x, size.y},
                           glm::ivec4{viewport.origin.x, 0, viewport.size.x, viewport.origin.y},
                           glm::ivec4{viewport.origin.x, end.y, viewport.size.x, size.y - end.y}};
    glClearColor(0, 0, 0, 1);
    glEnable(GL_SCISSOR_TEST);
    for (const glm::ivec4& band : bands) {
        if (band.z > 0 && band.w > 0) {
            glScissor(band.x, band.y, band.z, band.w);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

/// `whole` less the holes, in whole pixels, as rectangles that do not overlap. Holes too small to be worth a cut stay.
std::vector<Rect> uncovered(const Rect& whole, std::span<const Rect> holes) {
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

/// The parts of the world that enlarging reads, as rectangles that do not overlap, when `opaque` hides some of a
/// viewport `size` pixels large. A hidden world pixel is two inside the hidden area: the smoothing of a window pixel
/// beside it reads the art pixel on either side, and its rounding to whole pixels moves it by less than one more.
std::vector<Rect> neededOfWorld(std::span<const Rect> opaque, Vec2 size) {
    const Vec2 toWorld = Frame::WorldSize / size;
    std::vector<Rect> hidden;
    for (const Rect& area : opaque)
        hidden.push_back({area.min * toWorld + 2.0f, area.max * toWorld - 2.0f});
    return uncovered({{}, Frame::WorldSize}, hidden);
}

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

/// Whether a triangle covers and shows the same pixels wherever it is moved by whole pixels. The rasteriser rounds
/// corners on whole pixels exactly, but interpolates in floating point from the target's origin, so that it picks
/// another texel on another place only where a pixel's centre falls on or next to a texel's edge.
bool movesWholeExactly(std::span<const Vertex, 3> corners, const Texture& texture) {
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

/// The same for every triangle of a batch.
bool movesWholeExactly(const DrawList::Batch& batch) {
    const std::span<const Vertex> vertices = batch.vertices;
    for (std::size_t start = 0; start + 3 <= vertices.size(); start += 3)
        if (!movesWholeExactly(vertices.subspan(start).first<3>(), *batch.texture))
            return false;
    return true;
}

} // namespace

GlDevice::GlDevice()
    : mSpriteProgram(makeProgram(SpriteShader)), mSheetProgram(makeProgram(SheetShader)),
      mColourProgram(makeProgram(ColourShader)), mEnlargeProgram(makeProgram(EnlargeShader)),
      mWorld(makeTarget(Frame::WorldSize)) {
    glGenVertexArrays(1, &mVertexArray);
    glBindVertexArray(mVertexArray);
    glGenBuffers(1, &mVertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    const auto attribute = [](GLuint index, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
        glVertexAttribPointer(index, count, type, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

GlDevice::~GlDevice() {
    for (const auto& [source, upload] : mUploads)
        glDeleteTextures(1, &upload.texture);
    release(mWorld);
    if (mStill.framebuffer != 0)
        release(mStill);
    glDeleteBuffers(1, &mVertexBuffer);
    glDeleteVertexArrays(1, &mVertexArray);
    for (const GLuint program : {mSpriteProgram, mSheetProgram, mColourProgram})
        glDeleteProgram(program);
    glDeleteProgram(mEnlargeProgram);
}

GlDevice::Target GlDevice::makeTarget(glm::ivec2 size) {
    Target target{.texture = makeTexture(GL_NEAREST)};
    store(size, nullptr);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    return target;
}

void GlDevice::release(const Target& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.texture);
}

void GlDevice::Finish() {
    glFinish();
}

Picture GlDevice::Capture(const Frame& frame, glm::ivec2 size) {
    const Target target = makeTarget(size);
    draw(frame, target.framebuffer, size, {{}, size});
    Picture picture(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    release(target);
    // OpenGL's rows run from the bottom.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
    return picture;
}

void GlDevice::draw(const Frame& frame, unsigned framebuffer, glm::ivec2 size, const Viewport& viewport) {
    // Its own, in case another device drew on the same context since.
    glBindVertexArray(mVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    std::erase_if(mUploads, [](const auto& entry) {
        if (entry.second.source.expired())
            glDeleteTextures(1, &entry.second.texture);
        return entry.second.source.expired();
    });

    // Where the interface is opaque, the world need not be enlarged; behind a screen that covers it all, not drawn.
    const std::vector<Rect> shown = uncovered({{}, viewport.size}, frame.Interface().Opaque());
    if (!shown.empty())
        drawWorld(frame, neededOfWorld(frame.Interface().Opaque(), viewport.size));

    clearOutside(framebuffer, size, viewport);
    glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
    enlargeWorld(viewport, shown);
    drawBatches(frame.Interface().Batches(), viewport.size);
}

bool GlDevice::DrawnBatch::SameSource(const DrawList::Batch& batch) const {
    // Compared by owner, so that a texture made where a freed one was is not taken for it.
    const bool sameTexture = !texture.owner_before(batch.texture) && !batch.texture.owner_before(texture);
    return sameTexture && revision == batch.texture->Revision() && blend == batch.blend &&
           vertices.size() == batch.vertices.size();
}

bool GlDevice::DrawnBatch::Matches(const DrawList::Batch& batch, Vec2 moved) const {
    return SameSource(batch) && std::ranges::equal(vertices, batch.vertices, movedBy(moved));
}

std::optional<Vec2> GlDevice::wholeMove(std::span<const DrawList::Batch> batches) const {
    for (std::size_t i = 0; i < std::min(batches.size(), mLastWorld.size()); ++i) {
        if (batches[i].vertices.empty() || mLastWorld[i].vertices.empty())
            continue;
        const Vec2 moved = batches[i].vertices.front().position - mLastWorld[i].vertices.front().position;
        return moved == glm::round(moved) ? std::optional(moved) : std::nullopt;
    }
    return Vec2{};
}

std::optional<GlDevice::StillChange> GlDevice::changedInStill(std::span<const DrawList::Batch> batches,
                                                              std::size_t first) const {
    if (batches.size() < mStillCount)
        return std::nullopt;
    // The view may have moved by whole pixels: then all that holds still has moved by as much, the other way. Where
    // the first batches are the same, it has not.
    const std::optional<Vec2> move = first == 0 ? wholeMove(batches.first(mStillCount)) : Vec2{};
    if (!move)
        return std::nullopt;
    const Vec2 moved = *move;
    StillChange change{.shift = mStillShift - glm::ivec2(moved)};
    if (glm::any(glm::lessThan(change.shift, glm::ivec2(0))) ||
        glm::any(glm::greaterThan(change.shift + glm::ivec2(Frame::WorldSize), glm::ivec2(Frame::CulledSize))))
        return std::nullopt;

    const glm::ivec2 keptSize = Frame::CulledSize;
    // Each changed triangle where it was and where it is in the kept picture, rounded outward, and a pixel more for
    // the rasteriser's own rounding of corners. Areas that overlap become one, so that a row of animated tiles is one.
    std::vector<Rect> areas;
    const auto cover = [&](std::span<const Vertex> before, std::span<const Vertex> now) {
        Rect area = boundsOf(before, Vec2(mStillShift)).Union(boundsOf(now, Vec2(change.shift)));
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
    for (std::size_t i = first; i < mStillCount; ++i) {
        const std::span<const Vertex> before = mLastWorld[i].vertices;
        const std::span<const Vertex> now = batches[i].vertices;
        if (!mLastWorld[i].SameSource(batches[i]))
            return std::nullopt;
        for (std::size_t start = 0; start < now.size(); start += 3) {
            const std::size_t count = std::min<std::size_t>(3, now.size() - start);
            if (std::ranges::equal(before.subspan(start, count), now.subspan(start, count), same))
                continue;
            if (count == 3 && !movesWholeExactly(now.subspan(start).first<3>(), *batches[i].texture))
                return std::nullopt;
            cover(before.subspan(start, count), now.subspan(start, count));
        }
    }

    int pixels = 0;
    for (const Rect& area : areas) {
        if (area.IsEmpty())
            continue;
        change.areas.push_back({glm::ivec2(area.min), glm::ivec2(area.Size())});
        pixels += change.areas.back().size.x * change.areas.back().size.y;
    }
    if (pixels > keptSize.x * keptSize.y / LargestPartOfStillRedrawn)
        return std::nullopt;
    return change;
}

void GlDevice::drawWorld(const Frame& frame, std::span<const Rect> needed) {
    const std::span<const DrawList::Batch> batches = frame.World().Batches();
    const glm::ivec2 worldSize = Frame::WorldSize;
    const glm::ivec2 keptSize = Frame::CulledSize;
    const bool sameBackground = frame.Background() == mLastBackground;
    const auto matchingFrom = [&](std::size_t first, Vec2 moved) {
        std::size_t same = first;
        while (same < std::min(batches.size(), mLastWorld.size()) && mLastWorld[same].Matches(batches[same], moved))
            ++same;
        return same;
    };
    const auto drawStill = [&](std::span<const DrawList::Batch> still) {
        glViewport(0, 0, keptSize.x, keptSize.y);
        drawBatches(still, keptSize, {}, mStillShift);
    };

    const std::size_t unchanged = sameBackground ? matchingFrom(0, {}) : 0;
    std::size_t same = unchanged;
    if (same < mStillCount) {
        if (const auto change = sameBackground ? changedInStill(batches, same) : std::nullopt) {
            // Outside those areas the kept picture is right already, once moved with the view. Within them, the kept
            // batches are drawn as they are now, from the background up, so that it is the same as drawn whole.
            const Vec2 moved(mStillShift - change->shift);
            mStillShift = change->shift;
            glEnable(GL_SCISSOR_TEST);
            for (const Viewport& area : change->areas) {
                glScissor(area.origin.x, area.origin.y, area.size.x, area.size.y);
                clear(mStill.framebuffer, frame.Background());
                drawStill(within(batches.first(mStillCount), {Vec2(area.origin), Vec2(area.origin + area.size)},
                                 Vec2(mStillShift)));
            }
            glDisable(GL_SCISSOR_TEST);
            same = matchingFrom(mStillCount, moved);
        } else {
            mStillCount = 0;
        }
    }
    if (mStillCount == 0 && unchanged == 0 && sameBackground) {
        // What has moved with the view is kept from now on, as what holds still would be.
        if (const std::optional<Vec2> moved = wholeMove(batches))
            same = matchingFrom(0, *moved);
    }
    // Only what would be drawn the same anywhere is kept, as the kept picture lies elsewhere in its target. A batch
    // found otherwise last frame that matches it is so still.
    std::size_t keepable = mStillCount;
    while (keepable < same && keepable != mInexact && movesWholeExactly(batches[keepable]))
        ++keepable;
    mInexact = keepable < same ? keepable : NoBatch;
    same = keepable;
    if (same > mStillCount) {
        if (mStill.framebuffer == 0)
            mStill = makeTarget(keptSize);
        if (mStillCount == 0) {
            // The kept picture covers what the world's triangles were culled against.
            mStillShift = glm::clamp(glm::ivec2(-frame.WorldCulled().min), glm::ivec2(0), keptSize - worldSize);
            clear(mStill.framebuffer, frame.Background());
        }
        glBindFramebuffer(GL_FRAMEBUFFER, mStill.framebuffer);
        drawStill(batches.subspan(mStillCount, same - mStillCount));
        mStillCount = same;
    }

    // What the interface hides is left as it was: this frame shows none of it.
    if (mStillCount > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, mStill.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mWorld.framebuffer);
        for (const Rect& area : needed) {
            const glm::ivec2 to(area.min);
            const glm::ivec2 end(area.max);
            const glm::ivec2 from = to + mStillShift;
            const glm::ivec2 fromEnd = end + mStillShift;
            glBlitFramebuffer(from.x, from.y, fromEnd.x, fromEnd.y, to.x, to.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, mWorld.framebuffer);
    } else {
        clear(mWorld.framebuffer, frame.Background());
    }
    glViewport(0, 0, worldSize.x, worldSize.y);
    drawBatches(batches.subspan(mStillCount), worldSize, needed);

    mLastBackground = frame.Background();
    mLastWorld.resize(batches.size());
    // The first `unchanged` are stored as they are already.
    for (std::size_t i = unchanged; i < batches.size(); ++i) {
        DrawnBatch& drawn = mLastWorld[i];
        drawn.texture = batches[i].texture;
        drawn.revision = batches[i].texture->Revision();
        drawn.blend = batches[i].blend;
        drawn.vertices.assign(batches[i].vertices.begin(), batches[i].vertices.end());
    }
}

void GlDevice::drawBatches(std::span<const DrawList::Batch> batches, Vec2 targetSize, std::span<const Rect> needed,
                           Vec2 offset) {
    glEnable(GL_BLEND);
    unsigned used = 0;
    for (const DrawList::Batch& batch : batches) {
        // The white pixel and a white vertex change nothing they multiply.
        const bool plainColour = batch.texture == Texture::White();
        const bool untinted = !plainColour && std::ranges::all_of(batch.vertices, [](const Vertex& vertex) {
            return vertex.color == Color32{};
        });
        const unsigned program = plainColour ? mColourProgram : untinted ? mSheetProgram : mSpriteProgram;
        if (std::exchange(used, program) != program)
            use(program, targetSize, offset);
        if (batch.blend == DrawList::Blend::Multiply)
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
        else
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (!plainColour)
            bind(batch.texture);
        if (batch.blend == DrawList::Blend::Multiply && !needed.empty()) {
            // The light covers the whole world, much of it under the interface.
            scissored(needed, {}, [&batch] { drawTriangles(batch.vertices); });
        } else {
            drawTriangles(batch.vertices);
        }
    }
}

void GlDevice::enlargeWorld(const Viewport& viewport, std::span<const Rect> shown) const {
    const float scale = static_cast<float>(viewport.size.x) / Frame::WorldSize.x;
    use(mEnlargeProgram, viewport.size);
    glUniform2f(glGetUniformLocation(mEnlargeProgram, "worldSize"), Frame::WorldSize.x, Frame::WorldSize.y);
    glUniform1f(glGetUniformLocation(mEnlargeProgram, "scale"), scale);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, mWorld.texture);
    setFilter(scale == std::floor(scale) ? GL_NEAREST : GL_LINEAR);

    // One triangle that covers the viewport, cut to each piece: triangles of their own would interpolate the art's
    // coordinates a little differently, and the seams between art pixels would round otherwise.
    const Vec2 size(viewport.size);
    const auto corner = [size](Vec2 share) { return Vertex{share * size, share * Frame::WorldSize, {}}; };
    const std::array covering{corner({0, 0}), corner({2, 0}), corner({0, 2})};
    scissored(shown, viewport.origin, [&covering] { drawTriangles(covering); });
}

void GlDevice::bind(const std::shared_ptr<const Texture>& texture) {
    Upload& upload = mUploads[texture.get()];
    if (upload.texture == 0)
        upload = {texture, makeTexture(texture->GetFilter() == Texture::Filter::Smooth ? GL_LINEAR : GL_NEAREST)};
    glBindTexture(GL_TEXTURE_2D, upload.texture);
    if (std::exchange(upload.revision, texture->Revision()) == texture->Revision())
        return;

    // Band by band into storage made beforehand, so that a large sheet is never in memory twice.
    store({texture->Width(), texture->Height()}, nullptr);
    const bool read = texture->ReadRows([width = texture->Width()](int top, int rows, std::span<Color32> pixels) {
        premultiply(pixels);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    });
    if (!read) {
        // Not the bands read before the file broke off: it is drawn as one that could not be read at all.
        store({}, nullptr);
        Debug::Error("a texture cannot be decoded");
    }
}

} // namespace Engine

#ifdef __SANITIZE_ADDRESS__
// The software renderer keeps allocations that nothing points to.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming): the sanitizer looks for this name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libLLVM\n";
}

// Those names match only while the drivers are still loaded when the process ends.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

// The sanitizer guesses the size of a loaded driver's thread-local storage, now and then wrongly, and its leak check
// then crashes at exit.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
