/*
 * Builds the blade, scythe and weapon flash effects, mostly from a few figures shared by several
 * registered types. A figure draws from the place and delay held in the Fx it is given, so a
 * variant for another facing passes a turned or mirrored frame instead of repeating the layers.
 * Offsets made before a Frame call stay in the outer axes, while those made after it turn with the
 * frame.
 */
#include "combat/weapons/HeldPicture.hpp"
#include "content/effects/EffectTemplates.hpp"
#include "content/effects/Fx.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {
namespace {

constexpr Vec2 Mirrored{1, -1};

/// Two opposite trails that go round the middle once.
void whirl(Fx fx_, Fx::Name hue_, float size_, float seconds_) {
    // The spin is chosen so that one life is one turn: 0.4 seconds give 900 degrees a second.
    // seconds_ must not be zero.
    for (const float start : {0.0f, 180.0f})
        fx_.One(Fx::Look("Whirl", hue_), seconds_).Size(size_).Turned(start).Spin(360 / seconds_).FadeInOut(0.12f);
}

Fx atHand(Fx center_) {
    return center_.At(0, HeldPicture::HandHeight);
}

// The second and third whirls start 0.02 seconds before the previous one ends (0.05 + 0.22 = 0.27,
// 0.25 + 0.42 = 0.67), so there is no gap between the turns.
void greatWhirl(Fx fx_) {
    whirl(fx_.After(0.05f), "ice", 2.6f, 0.22f);
    whirl(fx_.After(0.25f), "ice", 3.8f, 0.42f);
    const Fx last = fx_.After(0.65f);
    whirl(last, "gold", 5, 0.62f);
    last.Stream("Spark_gold", 50, 0.4f).For(0.55f).Round(2.2f).Outward(1).Orbit(200);
    last.Shine(0xffe8b0, 5, 0.7f);
}

/// Three cuts along the x axis of a box 3 by 1.5.
void quickDraw(Fx fx_) {
    fx_.Frame(6).One("Slash_ice", 0.22f);
    fx_.After(0.1f).Frame(174).One("Slash_ice", 0.22f);
    fx_.After(0.2f).Frame(-6, {-1, 0.8f}).One("Slash_ice", 0.22f);
    fx_.Stream("Spark_ice", 40, 0.2f).For(0.28f).Across(1.4f, 0.6f);
}

/// `ahead_` leads from where the effect is shown to the middle of the hit box.
void darkSlash(Fx fx_, Vec2 ahead_, float degrees_) {
    // Moving before turning keeps ahead_ in the effect's own axes; the offsets and directions
    // below turn with the cut.
    const Fx cut = fx_.At(ahead_.x, ahead_.y).Frame(degrees_);
    cut.Stream("Puff_night", 40, 0.35f).For(0.2f).Across(1.2f, 0.3f).Size({0.5f, 0.8f});
    cut.One("Slash_red", 0.3f);
    cut.After(0.15f).At(0, -0.15f).One("Slash_red", 0.3f).Size(2.6f);
    cut.Burst("Streak_red", 12, 0.3f).Across(1.3f, 0.2f).Fly({2, 4}, {70, 110}).Aimed().FadeOut();
}

/// Sweeps with the hit box, whose carrier is already turned to the facing.
void bladeOfLight(Fx fx_, Vec2 scale_) {
    // The outer frame holds the mirroring and the inner one is turned by the tween, so a scale of
    // -1 in x reverses the sweep. The tween takes no delay from fx_, so pass one without After.
    const Fx blade = fx_.Frame(0, scale_).Frame(0);
    blade.One("Blade_gold", 0.45f).FadeOut(0.75f);
    blade.At(0, 1.5f).Stream("Spark_gold", 90, 0.3f).For(0.35f).Across(0.1f, 0.9f).Trailing();
    blade.At(0, 1.2f).Shine(0xffe8b0, 4, 0.4f);
    Tweens::RotateBy(blade.Object(), -120, 0.4f);
}

} // namespace

void DefineBladeEffects() {
    using enum Master::Effect::Type;
    Fx::Define(Kaitengiri, [](Fx fx) {
        whirl(atHand(fx).After(0.03f), "ice", 3, 0.65f);
        atHand(fx).Stream("Dot_ice", 40, 0.3f).For(0.6f).Round(1.3f).Outward(1).Orbit(240);
    });
    Fx::Define(DaiKaitengiri, [](Fx fx) { greatWhirl(atHand(fx)); });
    // The hand height is applied before Frame, so it is neither turned nor mirrored. Flipping y
    // makes the whirl go round the other way.
    Fx::Define(DaiKaitengiriDown, [](Fx fx) { greatWhirl(atHand(fx).Frame(-90, Mirrored)); });
    Fx::Define(DaiKaitengiriRight, [](Fx fx) { greatWhirl(atHand(fx).Frame(0, Mirrored)); });
    Fx::Define(IaigiriH, quickDraw);
    Fx::Define(IaigiriV, [](Fx fx) { quickDraw(fx.Frame(90)); });

    Fx::Define(HaganzanU, [](Fx fx) { darkSlash(fx, {0, 0.9f}, 0); });
    Fx::Define(HaganzanD, [](Fx fx) { darkSlash(fx, {0, 0.1f}, 180); });
    Fx::Define(HaganzanL, [](Fx fx) { darkSlash(fx, {-0.7f, 0.4f}, 90); });
    Fx::Define(HaganzanR, [](Fx fx) { darkSlash(fx, {0.7f, 0.4f}, -90); });
    Fx::Define(Scythe, [](Fx fx) {
        fx.Billow("night", 8, 1, 0.6f).Alpha(0.8f);
        whirl(fx.At(0, 0.3f).Flat(), "poison", 3, 0.4f);
    });

    for (const auto clockwise : {WeaponFlashUp, WeaponFlashDown, WeaponFlashRight})
        Fx::Define(clockwise, [](Fx fx) { bladeOfLight(fx, {1, 1}); });
    Fx::Define(WeaponFlashLeft, [](Fx fx) { bladeOfLight(fx, {-1, 1}); });

    Fx::Define(MyououCast, [](Fx fx) {
        fx.Rune("blue", 3, 2.4f);
        fx.One("Ripple_blue", 0.4f).Size(3);
        fx.Updraft("Dot_blue", 25, 1.2f).For(1.8f);
        fx.Shine(0xa0b8ff, 4, 2.4f);
    });
    Fx::Define(MyououFall, [](Fx fx) { fx.At(-0.4f, 0).Stream("Dot_cyan", 3, 0.3f).For(0.8f).In(0.3f).Trailing(); });
}

} // namespace Deepcall
