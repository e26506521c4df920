/*
 * Gathers the sizes, distances and colours that screens share, as compile-time constants; inline
 * gives each a single definition however many sources include the header.
 */
#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Color.hpp"

namespace Deepcall::Theme {

// Font sizes
inline constexpr float Small = 20;
inline constexpr float Body = 24;
inline constexpr float Large = 28;

// Distances
inline constexpr float Gap = 8;
// The same number as ListGeometry::CellSize but defined apart from it, so changing one leaves the
// other as it is.
inline constexpr float TouchSize = 64;
inline constexpr float ButtonHeight = 72;
// Leaves 8 to spare, as much as Gap, round a line of Large text.
inline constexpr float LabelHeight = 36;

// Text colours
inline constexpr Color Plain = Color::Hex(0xfff8e4);
inline constexpr Color Heading = Color::Hex(0xffe070);
inline constexpr Color Muted = Color::Hex(0xe0c498);
inline constexpr Color Good = Color::Hex(0x88e478);
inline constexpr Color Bad = Color::Hex(0xf47064);
inline constexpr Color Gems = Color::Hex(0x94f0f8);
inline constexpr Color Outline = Color::Hex(0x1c1428);

// Fills
inline constexpr Color Shade = Color::Hex(0x120e1c, 0.76f);
inline constexpr Color Hp = Color::Hex(0x58cc5c);
inline constexpr Color Mp = Color::Hex(0x58a0f0);
inline constexpr Color Progress = Color::Hex(0xfcb040);
/// The tint of an icon that cannot be chosen.
inline constexpr Color Dimmed{1, 1, 1, 0.25f};

} // namespace Deepcall::Theme
