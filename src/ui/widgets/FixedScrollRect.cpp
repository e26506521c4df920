/*
 * Once a drag is over and the scroll has slowed down, Update pulls the list a little each frame
 * towards the nearest whole entry. The page is reported when the target changes, not when the list
 * arrives.
 */
#include "ui/widgets/FixedScrollRect.hpp"

#include "engine/scene/Time.hpp"
#include "ui/widgets/InfiniteScroll.hpp"

namespace Deepcall {
namespace {

/// The share of the remaining way that is covered per second.
constexpr float POWER = 30;
constexpr float SnapBelowSpeed = 200;
constexpr float CloseEnough = 0.01f;

} // namespace

void FixedScrollRect::Update() {
    const auto* list = Object().GetInChildren<InfiniteScroll>();
    if (!list || list->ItemScale() <= 0 || isDrag || std::abs(list->Along(pVelocity)) > SnapBelowSpeed)
        return;
    const float size = list->ItemScale();
    const float position = list->Along(RectOf(*list).AnchoredPosition());
    const float rest = std::fmod(position, size);
    if (std::abs(rest) <= CloseEnough)
        return;

    // With entries of 100, a position of -270 has a rest of -70, more than half, so the target is
    // -300 and the page 3. At -230 the target is -200.
    const float target = position - rest + (std::abs(rest) > size / 2 ? std::copysign(size, position) : 0);
    // The last target is remembered so that the frames of one approach report the page only once.
    if (std::exchange(mAdjustPos, target) != target)
        Call(pOnChangePage, -static_cast<int>(std::lround(target / size)));
    RectOf(*list).SetAnchoredPosition(list->ToVector(Lerp(position, target, Time::Delta() * POWER)));
}

void FixedScrollRect::OnBeginDrag(const PointerEvent& event_) {
    ScrollView::OnBeginDrag(event_);
    isDrag = true;
}

void FixedScrollRect::OnEndDrag(const PointerEvent& event_) {
    ScrollView::OnEndDrag(event_);
    isDrag = false;
}

} // namespace Deepcall
