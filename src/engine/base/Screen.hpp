#pragma once

#include "engine/base/Math.hpp"

/// The screen as the game sees it: logical pixels, y counted from the bottom, whatever the window's size.
namespace Engine::Screen {

inline constexpr int Width = 640;
inline constexpr int Height = 1136;
inline constexpr Vec2 Size{Width, Height};

/// One world unit, a map cell, in pixels of the art and of the screen.
inline constexpr float ArtPixelsPerUnit = 32;
inline constexpr float PixelsPerUnit = 64;
inline constexpr float PixelsPerArtPixel = PixelsPerUnit / ArtPixelsPerUnit;

} // namespace Engine::Screen
