#pragma once

#include "core/Prelude.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Deepcall {

/// One line of the message feed: it slides in, stays a while, then rises, fades and removes itself.
class Log : public Component {
public:
    Ref<Text> pText;
    /// Behind the text while the world is paused, when a screen's own text may lie under it.
    Ref<Image> pPlate;

    const std::string& GetText() const { return pText->pText; }
    /// `reversed_`: from the right.
    void appear(std::string text_, Color color_, bool reversed_);
    /// Makes room for a newer line.
    void up();

    void Update() override;

private:
    void place();

    float mAnimX = 0;
    float mAnimY = 0;
    float mOffsetY = 0;
};

} // namespace Deepcall
