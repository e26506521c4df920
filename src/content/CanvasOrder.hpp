#pragma once

/// The draw order of the canvases, back to front, for `Canvas::Create`. The gaps leave room for a screen that opens
/// over another of its own kind.
namespace Deepcall::CanvasOrder {

inline constexpr int Overlays = 0; ///< Gauges, level labels and damage numbers.
inline constexpr int Hud = 100;
inline constexpr int FloorBanner = 150;
inline constexpr int Screen = 200;
inline constexpr int Equipment = 300;
inline constexpr int Picker = 400;
inline constexpr int ItemDetail = 500;
inline constexpr int Stepper = 600;
inline constexpr int Feed = 700;
inline constexpr int Fader = 800;
inline constexpr int Talk = 900; ///< Also speaks over a black screen.
inline constexpr int Advert = 1000;

} // namespace Deepcall::CanvasOrder
