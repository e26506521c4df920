/*
 * Animates the cursor with one tween handle, mCursorSeq: MoveTo starts the pop, whose end starts
 * the endless pulse.
 */
#include "ui/kit/SelectionCursor.hpp"

#include "engine/tween/Tweens.hpp"

namespace Deepcall {
namespace {

constexpr float PopSeconds = 0.05f;
constexpr float SettleSeconds = 0.2f;
constexpr float PulseSeconds = 0.5f;

} // namespace

void SelectionCursor::MoveTo(Vec2 position_) {
    Object().SetActive(true);
    Object().SetLocalPosition(position_);
    Object().SetAsLastSibling();

    // The pulse never ends by itself, so it is killed before a new sequence takes over the handle
    // and the scale.
    mCursorSeq.Kill();
    pImage->pColor.a = 0;
    mCursorSeq = Tweens::Sequence(*this)
                     .Append(Tweens::Scale(Object(), scaleFor(pStyle.pop), PopSeconds))
                     .Append(Tweens::Scale(Object(), 1.0f, SettleSeconds))
                     .Join(Tweens::Fade(*pImage, 1, SettleSeconds))
                     .OnComplete([this] { pulse(); });
}

void SelectionCursor::Hide() {
    mCursorSeq.Kill();
    Object().SetActive(false);
}

Vec2 SelectionCursor::scaleFor(float scale_) const {
    const Vec2 size = RectOf(*this).Size();
    // For a cursor of 290 by 80 and a scale of 1.2, the width factor is 1 + 0.2 * 80 / 290, about
    // 1.055, so both sides grow by 16. A square or tall one scales evenly.
    return {Lerp(1.0f, scale_, std::min(size.y / size.x, 1.0f)), scale_};
}

void SelectionCursor::pulse() {
    mCursorSeq = Tweens::Sequence(*this)
                     .Append(Tweens::Scale(Object(), scaleFor(pStyle.pulse), PulseSeconds))
                     .Append(Tweens::Scale(Object(), 1.0f, PulseSeconds))
                     .SetLoops(Tween::Forever);
}

} // namespace Deepcall
