#include "engine/platform/GlDevice.hpp"

#include "engine/base/Check.hpp"
#include "engine/base/Debug.hpp"

#include <GLES3/gl3.h>

#include <glm/vec4.hpp>

#include <array>
#include <functional>
#include <utility>

namespace Engine {
namespace {

using Vertex = DrawList::Vertex;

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
    if (mKeptTarget.framebuffer != 0)
        release(mKeptTarget);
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
    const std::vector<Rect> shown = Uncovered({{}, viewport.size}, frame.Interface().Opaque());
    if (!shown.empty())
        drawWorld(frame, NeededOfWorld(frame.Interface().Opaque(), viewport.size));

    clearOutside(framebuffer, size, viewport);
    glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
    enlargeWorld(viewport, shown);
    drawBatches(frame.Interface().Batches(), viewport.size);
}

void GlDevice::drawWorld(const Frame& frame, std::span<const Rect> needed) {
    const std::span<const DrawList::Batch> batches = frame.World().Batches();
    const glm::ivec2 worldSize = Frame::WorldSize;
    const glm::ivec2 keptSize = Frame::CulledSize;
    const KeptPicture::Steps steps = mKept.Plan(batches, frame.Background(), frame.WorldCulled());
    const auto drawKept = [&](std::span<const DrawList::Batch> kept) {
        glViewport(0, 0, keptSize.x, keptSize.y);
        drawBatches(kept, keptSize, {}, steps.shift);
    };

    glEnable(GL_SCISSOR_TEST);
    for (const KeptPicture::Redraw& area : steps.redrawn) {
        glScissor(area.origin.x, area.origin.y, area.size.x, area.size.y);
        clear(mKeptTarget.framebuffer, frame.Background());
        drawKept(area.batches);
    }
    glDisable(GL_SCISSOR_TEST);
    if (steps.kept > steps.added) {
        if (mKeptTarget.framebuffer == 0)
            mKeptTarget = makeTarget(keptSize);
        if (steps.fresh)
            clear(mKeptTarget.framebuffer, frame.Background());
        glBindFramebuffer(GL_FRAMEBUFFER, mKeptTarget.framebuffer);
        drawKept(batches.subspan(steps.added, steps.kept - steps.added));
    }

    // What the interface hides is left as it was: this frame shows none of it.
    if (steps.kept > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, mKeptTarget.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mWorld.framebuffer);
        for (const Rect& area : needed) {
            const glm::ivec2 to(area.min);
            const glm::ivec2 end(area.max);
            const glm::ivec2 from = to + steps.shift;
            const glm::ivec2 fromEnd = end + steps.shift;
            glBlitFramebuffer(from.x, from.y, fromEnd.x, fromEnd.y, to.x, to.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, mWorld.framebuffer);
    } else {
        clear(mWorld.framebuffer, frame.Background());
    }
    glViewport(0, 0, worldSize.x, worldSize.y);
    drawBatches(batches.subspan(steps.kept), worldSize, needed);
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
