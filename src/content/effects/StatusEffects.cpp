/*
 * Registers how lasting conditions and blocks look. DefineStatusEffects hands Fx::Define one
 * callback per effect type; the callback receives an Fx and chains calls on it that place, shape
 * and move particles. Streams here get no end through For, and the two shield buffs share one
 * helper, differing in hue and count.
 */
#include "content/effects/EffectTemplates.hpp"
#include "content/effects/Fx.hpp"

namespace Deepcall {
namespace {

/// Shields that circle the waist, evenly spaced.
void circlingShields(Fx fx_, Fx::Name hue_, float count_) {
    // A shield lives one full lap, so rate times lifetime gives count_ at once: for 3, 1.5 start
    // per second, live 2 s and turn 180 degrees a second, which keeps them 120 degrees apart.
    constexpr float Lap = 2;
    // A particle orbits from where it starts, so it is flung out to its radius and braked there.
    fx_.At(0, 0.35f)
        .Stream(Fx::Look("Shield", hue_), count_ / Lap, Lap)
        .Fly(7, 0)
        .Drag(10)
        .Orbit(360 / Lap)
        .Size(0.36f)
        .FadeInOut(0.1f);
}

} // namespace

void DefineStatusEffects() {
    using enum Master::Effect::Type;
    Fx::Define(Poison, [](Fx fx) { fx.At(0, 0.3f).Stream("Bubble_poison", 5, 0.9f).In(0.35f).Rise({0.4f, 0.8f}); });
    Fx::Define(ParalyzeBuff, [](Fx fx) { fx.At(0, 0.2f).Stream("Zap_yellow", 9, 0.16f).In(0.4f).Turned(); });
    Fx::Define(Frozen, [](Fx fx) {
        fx.One("Block_ice");
        fx.Debris("Chip_ice", 6, 3).Varied();
        fx.At(0, 0.2f).Stream("Spark_ice", 3, 0.4f).In(0.55f);
    });
    Fx::Define(CryBuff, [](Fx fx) {
        fx.One("Ripple_gold", 0.7f).Every(1.2f).Size(1.2f).OnGround();
        fx.Updraft("Chevron_gold", 2).Size(0.3f);
    });
    Fx::Define(FuryBuff, [](Fx fx) {
        fx.Stream("Flame_red", 12, 0.5f).Round(0.4f, 0.15f).Size({0.3f, 0.45f}).Rise(0.9f).Alpha(0.85f);
    });
    Fx::Define(GuardBuff, [](Fx fx) { circlingShields(fx, "blue", 2); });
    Fx::Define(AegisBuff, [](Fx fx) { circlingShields(fx, "gold", 3); });
    Fx::Define(Refrect, [](Fx fx) {
        fx.At(0, 0.2f).One("Dome_pink", 0.35f).Grow(0.8f, 1.1f).FadeOut();
        fx.At(0, 0.2f).Impact("pink", 1.2f);
    });
}

} // namespace Deepcall
