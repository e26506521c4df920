/*
 * Registers the effects of healing, protection, war cries and similar one-time events. Small
 * helpers hold the shared shapes and take a hue and a look or size, so a greater heal is the
 * lesser one with more around it. Helpers place things relative to the Fx they are given, which
 * lets a caller shift or delay a whole helper by passing the result of At or After.
 */
#include "content/creatures/Creatures.hpp"
#include "content/effects/EffectTemplates.hpp"
#include "content/effects/Fx.hpp"

namespace Deepcall {
namespace {

/// For an effect that is shown at a body's centre.
Fx feetOf(Fx center_) {
    return center_.At(0, -0.22f);
}

void mend(Fx fx_, Fx::Name hue_, Fx::Name look_) {
    fx_.Glow(hue_, 1.8f, 0.8f).Alpha(0.5f);
    feetOf(fx_).One(Fx::Look("Ripple", hue_), 0.45f).Size(1.4f);
    fx_.Updraft(look_, 14).For(0.55f);
    fx_.Updraft(Fx::Look("Spark", hue_), 14, 0.55f).For(0.6f);
}

void mendGreatly(Fx fx_, Fx::Name hue_, Fx::Name look_) {
    feetOf(fx_).Rune(hue_, 2, 1.2f);
    feetOf(fx_).Pillar(hue_, 1, 1);
    mend(fx_, hue_, look_);
    // The second pass starts while the first still emits: the first runs to 0.6 s, this one from
    // 0.35 to 0.95 s, so the two read as one swelling heal.
    mend(fx_.After(0.35f), hue_, look_);
}

void raiseShield(Fx fx_, Fx::Name hue_, float size_) {
    const Fx chest = fx_.At(0, 0.2f);
    chest.One(Fx::Look("Dome", hue_), 0.9f).Size(size_).FadeInOut();
    chest.One(Fx::Look("Shield", hue_), 0.8f).Size(size_ / 2).Rise(0.5f).FadeInOut();
    chest.Burst(Fx::Look("Spark", hue_), 8, 0.6f).Round(size_ / 2).Orbit(160);
}

void roar(Fx fx_, Fx::Name hue_) {
    fx_.Stream(Fx::Look("Ripple", hue_), 5, 0.4f).For(0.8f).Size(2.2f);
    fx_.Stream(Fx::Look("Streak", hue_), 30, 0.3f).For(0.9f).In(0.6f, 0.3f).Rise({4, 6}).Aimed().FadeOut();
    // Timed to the end of the streaks, which are emitted for the same 0.9 s; keep the two equal or
    // the blow comes early or late.
    fx_.At(0, 0.4f).After(0.9f).Impact(hue_, 1.8f);
}

} // namespace

void DefineSupportEffects() {
    using enum Master::Effect::Type;
    Fx::Define(Heal, [](Fx fx) { mend(fx, "green", "Plus_green"); });
    Fx::Define(GreaterHeal, [](Fx fx) { mendGreatly(fx, "green", "Plus_gold"); });
    Fx::Define(Cure, [](Fx fx) { mend(fx, "cyan", "Bubble_cyan"); });
    Fx::Define(GreaterCure, [](Fx fx) { mendGreatly(fx, "cyan", "Bubble_teal"); });
    Fx::Define(CureFail, [](Fx fx) {
        fx.At(0, 0.5f).Burst("Spark_cyan", 4, 0.3f).In(0.4f);
        fx.After(0.2f).At(0, 0.6f).Billow("stone", 4, 0.5f, 0.6f);
        fx.After(0.25f).At(0, 0.6f).Debris("Drop_poison", 4, 2).Aimed();
    });
    Fx::Define(Guard, [](Fx fx) { raiseShield(fx, "blue", 1.5f); });
    Fx::Define(Aegis, [](Fx fx) {
        feetOf(fx).Rune("gold", 2.2f, 1.1f);
        raiseShield(fx, "gold", 1.8f);
    });
    Fx::Define(RefrectCast, [](Fx fx) {
        fx.At(0, 0.2f).Gather("pink", 1.3f).For(0.25f);
        // Starts at 0.2 s, before the gathering ends at 0.25 s, so there is no empty moment
        // between them.
        fx.At(0, 0.2f).After(0.2f).One("Dome_pink", 0.8f).Spin(90).FadeInOut();
        fx.At(0, 0.2f).After(0.4f).Burst("Spark_snow", 6, 0.5f).Round(0.7f);
    });
    Fx::Define(CryCast, [](Fx fx) { roar(fx, "gold"); });
    Fx::Define(FuryCast, [](Fx fx) {
        fx.Stream("Flame_red", 26, 0.45f).For(0.9f).Round(0.55f, 0.25f).Rise(1.4f);
        roar(fx, "red");
    });
    Fx::Define(SpeedUp, [](Fx fx) {
        fx.One("Gust_snow", 0.6f).Size(1.4f).Cycle(20).Rise(1).FadeInOut();
        fx.Updraft("Chevron_cyan", 10).For(0.6f).Rise(2.2f);
    });
    Fx::Define(Levelup, [](Fx fx) {
        fx.Rune("gold", 2.2f, 1.5f);
        fx.Pillar("gold", 1.25f, 1.3f);
        fx.Stream("Ripple_gold", 5, 0.5f).For(0.8f).Rise(2.5f);
        fx.Updraft("Spark_yellow", 30, 0.8f).For(1);
        fx.Shine(0xffe8b0, 4, 1.4f);
        AddLevelUpPopup(fx.Object());
    });
    Fx::Define(Resurrection, [](Fx fx) {
        feetOf(fx).Rune("gold", 3, 2.6f);
        feetOf(fx).Pillar("snow", 1.6f, 2.4f);
        // The sparks start 3 above and come down at 2 to 3 a second for 1 s. The last leave at 1.4
        // s and are gone by 2.4 s, so some still fall when the wave breaks at 1.8 s.
        fx.At(0, 3).Stream("Spark_gold", 22, 1).For(1.4f).Across(0.8f, 0.5f).Fly({2, 3}, 270);
        fx.After(1.8f).One("Wave_gold", 0.5f);
        fx.After(1.8f).Burst("Plus_gold", 12, 0.8f).Fly({1, 3}).Drag(2).FadeOut();
        fx.Shine(0xfff4d8, 5, 2.6f);
    });
    Fx::Define(DragonPower, [](Fx fx) {
        fx.Rune("red", 2.6f, 2);
        fx.One("Funnel_fire", 1.4f).Size(1.8f).Cycle(16).Alpha(0.8f).FadeInOut();
        fx.Updraft("Chevron_gold", 10, 0.7f).For(1.4f);
        fx.After(1.3f).At(0, 0.4f).Impact("gold", 2.2f);
    });
}

} // namespace Deepcall
