#pragma once

#include "engine/ui/ScrollView.hpp"
#include "ui/kit/Controls.hpp"

namespace Deepcall {

/// A scroll view over an `InfiniteScroll` that comes to rest on a whole entry and reports that page.
class FixedScrollRect : public ScrollView {
public:
    using OnChangePage = std::function<void(int page_)>;

    OnChangePage pOnChangePage;
    bool isDrag = false;

    void Update() override;
    void OnBeginDrag(const PointerEvent& event_) override;
    void OnEndDrag(const PointerEvent& event_) override;

private:
    /// The position that it snapped to last.
    float mAdjustPos = -1;
};

} // namespace Deepcall
