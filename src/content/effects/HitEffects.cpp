/*
 * Builds the short effects that answer a blow, along with two that draw inward, Suckup and
 * ArrowCast. Most combine Impact in a hue that tells the kind of hit with one or two layers of
 * their own. Every stream here is given a length, so each effect ends by itself.
 */
#include "content/effects/EffectTemplates.hpp"
#include "content/effects/Fx.hpp"

namespace Deepcall {

void DefineHitEffects() {
    using enum Master::Effect::Type;
    Fx::Define(Hit, [](Fx fx) { fx.At(0, 0.2f).Impact("yellow", 0.9f); });
    Fx::Define(HitLarge, [](Fx fx) {
        fx.One("Ring_gold", 0.25f);
        fx.Impact("gold", 1.6f);
    });
    Fx::Define(Critical, [](Fx fx) {
        fx.Impact("red", 1.8f);
        // The two tilts mirror each other about the vertical, so the flattened slashes form a
        // cross.
        for (const float tilt : {40.0f, 140.0f})
            fx.Frame(tilt, {0.7f, 0.3f}).One("Slash_red", 0.25f);
    });
    Fx::Define(PowerHit, [](Fx fx) {
        fx.One("Ring_fire", 0.3f);
        fx.Impact("fire", 1.4f);
    });
    Fx::Define(PoisonHit, [](Fx fx) {
        fx.One("Puff_poison", 0.45f).Size(1.3f).Alpha(0.8f);
        fx.Impact("poison", 1.2f);
        fx.Burst("Bubble_poison", 6, {0.4f, 0.7f}).In(0.5f).Rise({0.5f, 1.5f});
    });
    Fx::Define(HeavyHit, [](Fx fx) {
        fx.Impact("cyan", 1.5f);
        fx.Stream("Zap_yellow", 30, 0.12f).For(0.4f).In(0.6f).Turned();
    });
    Fx::Define(ArmorBreak, [](Fx fx) {
        fx.One("Shield_blue", 0.18f).Size(0.9f).Grow(0.8f, 1.2f);
        // The star starts 0.03 seconds before the shield is gone, so the shield seems to burst.
        fx.After(0.15f).Impact("snow", 1.6f);
        fx.After(0.15f).Debris("Chip_steel", 14, 5).Varied();
    });
    Fx::Define(Blood, [](Fx fx) {
        fx.One("Splat_red", 1.8f).FadeOut().OnGround();
        fx.At(0, 0.3f).Debris("Drop_red", 8, 3.5f).Size({0.2f, 0.35f}).Aimed();
    });
    Fx::Define(Suckup, [](Fx fx) {
        // Drops cover 2.8 * 0.35 = 0.98 of the 1.1 units to the middle, and the glow starts when
        // the first of them arrive.
        fx.Stream("Drop_red", 30, 0.35f).For(0.4f).Round(1.1f).Outward(-2.8f).Size(0.35f).Aimed().FadeInOut();
        fx.After(0.35f).Glow("red", 1.6f, 0.5f);
    });
    Fx::Define(ResistPoison, [](Fx fx) {
        fx.One("Ring_green", 0.35f);
        fx.Burst("Bubble_poison", 8, 0.45f).Round(0.3f).Outward(3).Drag(4);
    });
    Fx::Define(ArrowCast, [](Fx fx) {
        fx.Gather("teal", 1).For(0.3f);
        fx.After(0.5f).One("Ring_teal", 0.2f).Size(1.1f);
    });
}

} // namespace Deepcall
