/*
 * Turns SDL's events into the game's input messages. PumpEvents first brings SDL's text input in
 * line with what the game asks for, then drains the queue through translate. Mouse and touch both
 * become fingers, with points converted by toScreen from the window's units, y down, to the
 * screen's, y up. Only presses are held to the screen's area.
 */
#include "engine/platform/Window.hpp"

#include "engine/base/Affine.hpp"
#include "engine/input/Input.hpp"

#include <SDL.h>

namespace Engine {
namespace {

constexpr int MouseFinger = 0;

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    default: return std::nullopt;
    }
}

/// Never negative, and never the mouse's.
int fingerOf(const SDL_TouchFingerEvent& event) {
    // Masking keeps 24 bits, so the result runs from 1 to 16777216, fits an int and leaves 0 to
    // the mouse.
    return static_cast<int>(event.fingerId & 0xffffff) + 1;
}

// Held keys repeat in SDL; only Backspace passes its repeats on, so that holding it goes on
// deleting. Keys that keyOf does not know send nothing.
void translateKey(const SDL_KeyboardEvent& event, Input& input) {
    const std::optional<Key> key = keyOf(event.keysym.sym);
    if (key && event.state == SDL_RELEASED)
        input.Send(Input::KeyUp{*key});
    else if (key && (event.repeat == 0 || key == Key::Backspace))
        input.Send(Input::KeyDown{*key});
}

} // namespace

bool Window::PumpEvents(Input& input) {
    followTextEntry(input);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // Events queued behind the quit are left unread.
        if (event.type == SDL_QUIT)
            return false;
        translate(event, input);
    }
    return true;
}

// Uses the window's size, not its pixel count, because mouse events come in the same units. In a
// window exactly twice the screen's size, the top left (0, 0) becomes (0, twice the height) from
// the bottom, then (0, the screen's height).
Vec2 Window::toScreen(Vec2 windowPoint) const {
    const GlDevice::Viewport viewport = viewportIn(size());
    const Vec2 fromBottom{windowPoint.x, static_cast<float>(size().y) - windowPoint.y};
    return (fromBottom - Vec2(viewport.origin)) / Vec2(viewport.size) * Screen::Size;
}

void Window::translate(const SDL_Event& event, Input& input) const {
    const auto buttonPoint = [&] { return toScreen({event.button.x, event.button.y}); };
    // SDL gives touches as fractions of the window, 0 to 1, hence the multiplication by its size.
    const auto fingerPoint = [&] { return toScreen(Vec2{event.tfinger.x, event.tfinger.y} * Vec2(size())); };
    const auto press = [&input](int finger, Vec2 point) {
        // The black bars beside the screen are not part of the game.
        if (Rect{{}, Screen::Size}.Contains(point))
            input.Send(Input::FingerDown{finger, point});
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            press(MouseFinger, buttonPoint());
        break;
    case SDL_MOUSEBUTTONUP:
        // Releases and moves are sent from the black bars too, so a drag that began on the screen
        // can end outside it.
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Send(Input::FingerUp{MouseFinger, buttonPoint()});
        break;
    case SDL_MOUSEMOTION: input.Send(Input::FingerMove{MouseFinger, toScreen({event.motion.x, event.motion.y})}); break;
    case SDL_MOUSEWHEEL:
        input.Send(Input::Wheel{toScreen({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN: press(fingerOf(event.tfinger), fingerPoint()); break;
    case SDL_FINGERMOTION: input.Send(Input::FingerMove{fingerOf(event.tfinger), fingerPoint()}); break;
    case SDL_FINGERUP: input.Send(Input::FingerUp{fingerOf(event.tfinger), fingerPoint()}); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: translateKey(event.key, input); break;
    case SDL_TEXTINPUT: input.Send(Input::Typed{event.text.text}); break;
    case SDL_TEXTEDITING: input.Send(Input::Composing{event.edit.text}); break;
    case SDL_TEXTEDITING_EXT:
        input.Send(Input::Composing{event.editExt.text});
        // SDL allocates this longer text for the receiver, so it is freed here, after the message
        // is sent.
        SDL_free(event.editExt.text);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            input.Send(Input::FocusLost{});
        break;
    default: break;
    }
}

void Window::followTextEntry(const Input& input) const {
    // Nothing to do while both agree: text input is running and an area is wanted, or neither.
    // What follows therefore runs only on a change.
    if (input.pTextEntryArea.has_value() == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    if (!input.pTextEntryArea) {
        SDL_StopTextInput();
        return;
    }
    const GlDevice::Viewport viewport = viewportIn(size());
    const Rect area =
        Affine::From(viewport.origin, 0, Vec2(viewport.size) / Screen::Size).Bounds(*input.pTextEntryArea);
    // The area's top edge, max.y from the bottom, becomes the y that SDL counts from the top.
    const glm::ivec2 corner{area.min.x, static_cast<float>(size().y) - area.max.y};
    const glm::ivec2 extent = area.Size();
    const SDL_Rect inWindow{corner.x, corner.y, extent.x, extent.y};
    SDL_SetTextInputRect(&inWindow);
    SDL_StartTextInput();
}

} // namespace Engine
