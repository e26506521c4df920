/*
 * Opens an SDL window with an OpenGL ES 3 context, visible or offscreen, and puts composed frames
 * on it. Both ways of opening run startVideo first, since hints and context attributes count only
 * if set before the window is made. Present and Capture share one Frame: each composes it afresh
 * for its own size and hands it to the device.
 */
#include "engine/platform/Window.hpp"

#include "engine/platform/Hush.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace Engine {
namespace {

/// Of the desktop's height, leaving room for the title bar.
constexpr float LargestShare = 0.92f;
constexpr float SmallestScale = 0.25f;

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

void startVideo() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL would also report a touch as a mouse press, and one finger would arrive as
    // two.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (const Hush hush; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("no display to open a window on");
    // SDL may begin text input along with video; stopped here, it runs only once followTextEntry
    // starts it.
    SDL_StopTextInput();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// The deleter of the window's pointer: it also ends the video subsystem that startVideo began.
void closeWindow(SDL_Window* window) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace

std::unique_ptr<Window> Window::Open(const std::string& title) {
    startVideo();
    // Without a display SDL falls back on a driver that shows nothing.
    if (const std::string_view driver = SDL_GetCurrentVideoDriver();
        (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("no display to open a window on");

    // If the bounds cannot be read, the screen's own size stands in for the desktop's.
    SDL_Rect desktop{0, 0, Screen::Width, Screen::Height};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Only the height limits the scale: a usable height equal to the screen's gives 0.92, and a
    // far taller one stops at 1.
    const float scale = std::min(static_cast<float>(desktop.h) * LargestShare / Screen::Height, 1.0f);
    std::unique_ptr<Window> window(
        new Window(title, Rounded(Screen::Size * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    const glm::ivec2 smallest = Screen::Size * SmallestScale;
    SDL_SetWindowMinimumSize(window->mWindow.get(), smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(1);
    return window;
}

std::unique_ptr<Window> Window::OpenOffscreen(glm::ivec2 size) {
    // The override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    startVideo();
    return std::unique_ptr<Window>(new Window({}, size, SDL_WINDOW_HIDDEN));
}

Window::Window(const std::string& title, glm::ivec2 size, unsigned flags)
    : mWindow(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL),
              closeWindow),
      mContext(mWindow ? SDL_GL_CreateContext(mWindow.get()) : nullptr, SDL_GL_DeleteContext) {
    // A failed window leaves the context null too, so this one test covers both.
    if (!mContext)
        fail("no window with OpenGL ES 3");
    // The device comes last, when the new context is current, and as the last of the three
    // pointers declared it is destroyed before the context and the window.
    mDevice = std::make_unique<GlDevice>();
}

Window::~Window() = default;

void Window::SetIcon(const Picture& icon) {
    // SDL wants writable pixels and the surface only borrows them, so the copy must outlive it.
    // The window keeps its own copy of the icon.
    Picture pixels = icon;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels.data(), icon.width, icon.height, 32,
                                           icon.width * static_cast<int>(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(mWindow.get(), surface);
    SDL_FreeSurface(surface);
}

// The smaller scale fits the whole screen in, and the rest is split evenly. An area twice as wide
// and three times as high as the screen gets scale 2, with bars half a screen high above and
// below.
GlDevice::Viewport Window::viewportIn(glm::ivec2 size) {
    const Vec2 scales = Vec2(size) / Screen::Size;
    const glm::ivec2 fitted = Rounded(Screen::Size * std::min(scales.x, scales.y));
    return {(size - fitted) / 2, fitted};
}

glm::ivec2 Window::size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(mWindow.get(), &size.x, &size.y);
    return size;
}

void Window::Present() {
    glm::ivec2 pixels;
    // Pixels, not the window's own units: on a high-density display the two differ.
    SDL_GL_GetDrawableSize(mWindow.get(), &pixels.x, &pixels.y);
    const GlDevice::Viewport viewport = viewportIn(pixels);
    mFrame.Compose(viewport.size);
    mDevice->Draw(mFrame, pixels, viewport);
    SDL_GL_SwapWindow(mWindow.get());
}

Picture Window::Capture(float pixelScale) {
    // This replaces the frame that LastFrame returns until the next Present.
    const Vec2 pixels = Rounded(Screen::Size * pixelScale);
    mFrame.Compose(pixels);
    return mDevice->Capture(mFrame, pixels);
}

} // namespace Engine
