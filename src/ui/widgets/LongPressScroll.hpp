#pragma once

#include "engine/ui/ScrollView.hpp"
#include "ui/widgets/LongPressButton.hpp"

namespace Deepcall {

/// A scroll view that keeps a held `LongPressButton` pressed until the drag ends.
class LongPressScroll : public ScrollView {
public:
    bool isDrag = false;
    Ref<LongPressButton> pressedButton;

    void Start() override;
    void OnBeginDrag(const PointerEvent& event_) override;
    void OnEndDrag(const PointerEvent& event_) override;
};

} // namespace Deepcall
