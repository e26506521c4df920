#pragma once

#include "engine/ui/Text.hpp"
#include "ui/kit/Theme.hpp"

#include <cstdint>

namespace Deepcall {

/// In its currency's colour, or in red when it is more than the player holds.
inline void ShowPrice(Text& text_, std::int64_t price_, std::int64_t held_, Color color_) {
    text_.pText = std::to_string(price_);
    text_.pColor = held_ < price_ ? Theme::Bad : color_;
}

} // namespace Deepcall
