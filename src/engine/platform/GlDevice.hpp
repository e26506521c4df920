#pragma once

#include "engine/render/Frame.hpp"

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

    /// Into the window, which is black outside the viewport.
    void Draw(const Frame& frame, const Viewport& viewport) { draw(frame, 0, viewport); }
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

    void draw(const Frame& frame, unsigned framebuffer, const Viewport& viewport);
    void drawList(const DrawList& list, Vec2 targetSize);
    void enlargeWorld(const Viewport& viewport) const;
    void bind(const std::shared_ptr<const Texture>& texture);

    unsigned mSpriteProgram;
    unsigned mEnlargeProgram;
    unsigned mVertexArray = 0;
    unsigned mVertexBuffer = 0;
    Target mWorld;
    std::unordered_map<const Texture*, Upload> mUploads;
};

} // namespace Engine
