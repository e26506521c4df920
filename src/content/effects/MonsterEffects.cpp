/*
 * Builds the attacks of monsters and the warnings before them. Delays put the warning first and
 * the blow after it, so the constants in each builder tie the layers together. Where particles
 * take part in the rules, the stream is marked Harmful and a pointer to its system is given to a
 * component on the same object. Changing the rate, life or speed of such a stream therefore
 * changes the attack and not just its look.
 */
#include "combat/particles/FallRockParticle.hpp"
#include "combat/particles/SprayParticles.hpp"
#include "content/effects/EffectTemplates.hpp"
#include "content/effects/Fx.hpp"
#include "creatures/enemies/Enemy.hpp"

namespace Deepcall {
namespace {

/// A ring and a growing shadow warn of each rock; only the dust of its landing hurts.
void fallRock(Fx fx_) {
    constexpr float Warning = 0.5f;
    constexpr float FallTime = 0.5f;
    constexpr float Height = 7;
    constexpr float Width = 1.8f;

    auto& rocks = fx_.Object().Add<FallRockParticle>();
    for (std::size_t i = 0; i < FallRockParticle::FallPoints.size(); ++i) {
        const Fx spot = fx_.At(FallRockParticle::FallPoints[i].x, FallRockParticle::FallPoints[i].y);
        spot.One("Scorch_night", Warning + FallTime).Size(Width).Grow(0.2f, 1).OnGround();
        spot.Stream("Ring_red", 4, 0.4f).For(0.7f).Size(Width);
        // The rock covers 7 units in 0.5 seconds, at 14 units a second, and so reaches the spot
        // exactly when its life ends and the landing begins.
        spot.After(Warning).At(0, Height).One("Rock_stone", FallTime).Size(1.5f).Fly(Height / FallTime, 270).Spin(120);
        const Fx landing = spot.After(Warning + FallTime);
        // Index i ties the dust to its fall point, so pFallParticles needs a place for each entry
        // of FallPoints.
        rocks.pFallParticles[i] = &landing.One("Wave_sand", 0.3f).Size(Width).Harmful().System();
        // The lying rock takes over from the falling one, which has spun 120 * 0.5 = 60 degrees by
        // then.
        landing.One("Rock_stone", 0.6f).Size(1.5f).Turned(60).FadeOut();
        landing.At(0, -0.3f).Billow("sand", 7, 1, 0.6f);
        landing.Debris("Chip_stone", 10, 5).Varied();
    }
}

/// Rings that show how far a blow three cells wide will reach, whoever stands in its middle.
void warn(Fx fx_, float seconds_) {
    constexpr float Pulse = 0.5f;
    fx_.One("Wave_red", Pulse).Alpha(0.8f);
    // Stopping half a pulse early keeps a new ring from starting at the moment of the blow: with 1
    // second the stream ends at 0.75. seconds_ must be more than 0.25.
    fx_.Stream("Wave_red", 1 / Pulse, Pulse).For(seconds_ - Pulse / 2).Alpha(0.8f);
}

void groundCrack(Fx fx_) {
    constexpr float Opening = 1;
    const Fx middle = fx_.At(0, 0.4f);
    middle.One("Crack_lava", Opening).OnGround();
    warn(middle, Opening);
    middle.Stream("Puff_sand", 12, 0.4f).For(Opening).In(1.3f).Size({0.3f, 0.5f});
    // What hangs on this Fx waits until the crack has opened, when the last warning ring is over.
    const Fx open = middle.After(Opening);
    open.Stream("Spike_earth", 22, 0.45f).For(0.7f).Across(1.3f, 1.3f);
    open.Burst("Spike_earth", 10, 0.5f).Round(1.2f).Size(1.2f);
    open.Stream("Flame_fire", 14, 0.4f).For(0.7f).In(1.3f).Rise(1);
    open.One("Wave_sand", 0.3f);
    open.Debris("Chip_earth", 18, 7).In(1.2f).Varied();
    open.One("Scorch_night", 1.4f).FadeOut().OnGround();
    open.Shine(0xff9050, 4, 1);
}

/// A child of the ghast, which plays and stops it.
void ghastBreath(GameObject& object_) {
    ParticleSystem& breath = Fx(object_)
                                 .At(0, 0.4f)
                                 .Stream("Puff_poison", 16, 0.9f)
                                 .Fly({1.2f, 2.2f})
                                 .Size(0.9f)
                                 .Grow(0.5f, 1.1f)
                                 .Alpha(0.75f)
                                 .Trailing()
                                 .Harmful()
                                 .System();
    // Nothing may come out until the ghast attacks, so the stream does not start with its object.
    breath.pSettings.playOnAwake = false;
    object_.Add<GhastAttackParticle>().pParticle = &breath;
}

} // namespace

void DressAsFuse(GameObject& object_, float seconds_) {
    // The object belongs to the caller and does not pass through Define, so nothing here removes
    // it when the sparks end.
    warn(Fx(object_), seconds_);
    Fx(object_).At(0.15f, 0.5f).Stream("Dot_fire", 20, 0.3f).For(seconds_).Fly({0.5f, 1.5f}, {30, 150});
}

void DefineMonsterEffects() {
    using enum Master::Effect::Type;
    // Registered directly and not through Define: the name lacks the second Effect prefix, and the
    // breath gets no EffectAutoDestroy, so it can be played again.
    Templates::Register(std::string("Prefabs/Effect/") += Enemy::GhastEffectName, ghastBreath);
    Fx::Define(FallRock, fallRock);
    Fx::Define(GroundCrack, groundCrack);
    // None of these streams is given For, so the effect runs until it is taken away. Trailing
    // leaves the dust and spikes lying along its path.
    Fx::Define(GroundSlash, [](Fx fx) {
        fx.Stream("Puff_sand", 18, 0.5f).In(0.25f).Size({0.5f, 0.8f}).Trailing();
        fx.At(0, -0.2f).Stream("Spike_earth", 20, 0.4f).In(0.12f).Trailing();
        fx.Stream("Chip_earth", 20, 0.5f).Fly({2, 4}, {55, 125}).Gravity(12).Varied().Trailing();
    });
    Fx::Define(GroundWave, [](Fx fx) {
        fx.One("Wave_sand", 0.3f).Size(3.4f);
        fx.After(0.1f).One("Wave_sand", 0.3f);
        fx.Burst("Puff_sand", 16, 0.5f).Round(0.6f).Outward(4.5f).Drag(5).Size({0.6f, 0.9f});
        fx.Debris("Chip_earth", 12, 6).In(0.8f).Varied();
    });
    Fx::Define(DarkCharge, [](Fx fx) {
        // Puffs travel 2.4 * 0.4 = 0.96 of the 1.2 units inward, so they fade out near the middle
        // while the glow grows there.
        fx.Stream("Puff_night", 16, 0.4f).For(0.6f).Round(1.2f).Outward(-2.4f).Size(0.6f).Alpha(0.8f);
        fx.Gather("pink", 1.5f).For(0.7f);
        fx.One("Glow_poison", 1).Grow(0.3f, 1.3f).FadeOut(0.85f).Additive();
    });
    Fx::Define(BlobAttack, [](Fx fx) {
        fx.Billow("acid", 5, 0.8f, 0.4f);
        // About 120 * 0.35 = 42 drops. The Emitter only refers to the system, so the calls on
        // spray below still tune the same stream.
        Emitter spray = fx.Stream("Drop_acid", 120, 0.6f).For(0.35f).Fly({3.5f, 6}).Drag(2).Aimed().FadeOut(0.8f);
        fx.Object().Add<BlobAttackParticle>().pParticle = &spray.Trailing().Harmful().System();
    });
    Fx::Define(PeirugiBom, [](Fx fx) {
        fx.Billow("poison", 16, 1.5f, 0.7f);
        fx.One("Wave_poison", 0.3f);
        fx.Impact("pink", 2.4f);
        // The last flames die at 6.5 + 0.5 = 7 seconds, which is the length given to the light.
        fx.Stream("Flame_poison", 14, 0.5f).For(6.5f).In(1.3f).Rise(0.3f);
        fx.Shine(0xe090ff, 4, 7);
    });
    Fx::Define(DeathTrap, [](Fx fx) {
        fx.One("Wave_red", 0.3f);
        fx.One("Jaws_bone", 0.35f).FadeOut(0.75f);
        fx.After(0.18f).Debris("Drop_acid", 10, 5).Across(1, 0.1f).Aimed();
    });
    Fx::Define(PhoenixWind, [](Fx fx) {
        constexpr float Seconds = 3.1f;
        fx.One("Gust_fire", Seconds).Cycle(16).FadeInOut(0.05f);
        fx.At(0, -0.6f).One("Funnel_fire", Seconds).Cycle(18).FadeInOut(0.05f);
        fx.Stream("Flame_fire", 24, 0.45f).For(2.8f).In(1.3f).Rise(0.8f).Trailing();
        fx.Stream("Leaf_fire", 10, 0.8f).For(2.6f).Round(1.2f).Orbit(300).Spin(400).FadeInOut();
        fx.Shine(0xffa050, 5, Seconds);
    });
}

} // namespace Deepcall
