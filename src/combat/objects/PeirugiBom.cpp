/*
 * Plays the fuse as one sequence of scale tweens, then arms a hit box that stays until the object
 * is destroyed, 7 seconds after the blast.
 */
#include "combat/objects/PeirugiBom.hpp"

#include "combat/Show.hpp"
#include "core/sprites/AtlasAnim.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {

bool PeirugiBom::begin() {
    constexpr float Beat = FuseTime / 10;
    constexpr float ShakeStrength = 0.5f;
    const auto swell = [this] { return Tweens::Scale(Object(), 1.1f, Beat); };

    // The fuse has to fill ten beats of 0.5 seconds: 2 for the shake, 3 for each of the two
    // throbs, and 2 for the last swell and its pause.
    mSeq.Append(Tweens::ShakeScale(Object(), 2 * Beat, ShakeStrength));
    for (int throb = 0; throb < 2; ++throb)
        mSeq.Append(swell()).Append(Tweens::Scale(Object(), 1, Beat)).AppendInterval(Beat);
    mSeq.Append(swell())
        .AppendInterval(Beat)
        .AppendCallback([this] { explode(); })
        .AppendInterval(2)
        .Append(Tweens::Fade(*pSpriteRenderer, 0, 5));
    return true;
}

void PeirugiBom::explode() {
    arm("EmptyCircle30", 1.8f);
    Show::At(Show::Effect::PeirugiBom, Object().Position());
    pAtlasAnim->DrawCell("B2");
}

} // namespace Deepcall
