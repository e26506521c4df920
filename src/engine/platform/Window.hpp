#pragma once

#include "engine/platform/GlDevice.hpp"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class Input;

/// The window with the screen letterboxed in it: it shows the running game's scene and feeds its input.
class Window {
public:
    /// As large as the screen, or as fits the desktop. Throws `std::runtime_error` when there is no display.
    static std::unique_ptr<Window> Open(const std::string& title);
    /// One that needs no display and that nobody sees.
    static std::unique_ptr<Window> OpenOffscreen(glm::ivec2 size);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(const Picture& icon);

    /// Hands on what the player did. False once the window has been closed.
    bool PumpEvents(Input& input);
    /// Draws the scene and shows it.
    void Present();
    /// The scene as a picture, `pixelScale` times the screen's size.
    Picture Capture(float pixelScale);

    const Frame& LastFrame() const { return mFrame; }

private:
    Window(const std::string& title, glm::ivec2 size, unsigned flags);

    /// The letterboxed screen within an area of that size.
    static GlDevice::Viewport viewportIn(glm::ivec2 size);
    glm::ivec2 size() const;
    Vec2 toScreen(Vec2 windowPoint) const;
    void translate(const SDL_Event& event, Input& input) const;
    void followTextEntry(const Input& input) const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
    std::unique_ptr<GlDevice> mDevice;
    Frame mFrame;
};

} // namespace Engine
