/*
 * Plays a single tween sequence from start to finish: growth while rising, a pause, a fade, then
 * removal of the whole object.
 */
#include "creatures/overlays/Levevlup.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {
namespace {

constexpr float Height = 1;
constexpr float RiseSeconds = 0.4f;
constexpr float HoldSeconds = 2;
constexpr float FadeSeconds = 1;

} // namespace

void Levevlup::Start() {
    pSpriteText->SetLocalScale(0);
    // The joined tweens share the first 0.4 seconds, so the object lives 0.4 + 2 + 1 = 3.4
    // seconds.
    Tweens::Sequence(*this)
        .Append(Tweens::LocalMoveY(*pSpriteText, Height, RiseSeconds))
        .Join(Tweens::Scale(*pSpriteText, FullScale, RiseSeconds))
        .AppendInterval(HoldSeconds)
        .Append(Tweens::Fade(*pSpriteText->GetInChildren<SpriteRenderer>(), 0, FadeSeconds))
        .AppendCallback([this] { Object().Destroy(); });
}

} // namespace Deepcall
