#pragma once

#include "content/CanvasOrder.hpp"
#include "engine/ui/Canvas.hpp"
#include "support/Stage.hpp"
#include "ui/kit/Controls.hpp"
#include "ui/kit/Theme.hpp"

#include <gtest/gtest.h>

namespace Deepcall::Testing {

inline void ExpectReadable(const Text& text) {
    /// How far a long name or a large number may shrink.
    constexpr float SmallestDrawnFont = 16;
    EXPECT_TRUE(text.Fits()) << text.pText;
    EXPECT_GE(text.pFontSize, Theme::Small) << text.pText;
    EXPECT_GE(text.DrawnFontSize(), SmallestDrawnFont) << text.pText;
}

/// Every text of the interface that is shown can be read, and every control is large enough for a finger.
inline void ExpectSoundLayout(const Stage& stage) {
    for (const Canvas* canvas : Canvas::Sorted()) {
        if (canvas->pOrder < CanvasOrder::Hud)
            continue;
        for (const Text* text : canvas->Object().GetAllInChildren<Text>()) {
            if (text->IsRunning() && !text->pText.empty())
                ExpectReadable(*text);
        }
    }
    for (const Stage::Control& control : stage.Controls()) {
        const Vec2 size = RectOf(*control.object).Size();
        EXPECT_GE(std::min(size.x, size.y), Theme::TouchSize) << control.object->pName;
    }
}

} // namespace Deepcall::Testing
