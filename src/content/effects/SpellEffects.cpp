/*
 * Builds the spells, most of which go through a charge, a strike and an aftermath set one after
 * another by After. The lengths of the streams are chosen with the life of their particles in
 * mind, because a stream that stops still shows its last particles. Ice storm and air elemental
 * hand a Harmful stream to a component that works with it. Layers are added back to front, so the
 * order of the calls decides what covers what.
 */
#include "combat/objects/SummonFlameCircle.hpp"
#include "combat/particles/StormParticles.hpp"
#include "content/effects/EffectTemplates.hpp"
#include "content/effects/Fx.hpp"

namespace Deepcall {
namespace {

constexpr std::uint32_t FireLight = 0xffa050;
constexpr std::uint32_t IceLight = 0xa8d8ff;
constexpr std::uint32_t ThunderLight = 0xfff8c0;

// Sizes, speeds and the number of flames follow radius_: 2.5 gives 27 flame puffs and a scorch 5
// units wide. The scorch comes first to lie at the back, and its 3 seconds outlast the other
// layers.
void blast(Fx fx_, float radius_) {
    fx_.One("Scorch_night", 3).Size(radius_ * 2).FadeOut().OnGround();
    // The negative pull makes the smoke rise.
    fx_.After(0.2f).Billow("night", 12, radius_, 1.1f).Gravity(-3).Alpha(0.8f);
    fx_.Billow("fire", static_cast<int>(radius_ * 11), radius_, 0.65f);
    fx_.One("Wave_fire", 0.35f).Size(radius_ * 2.1f);
    fx_.Impact("fire", radius_ * 1.4f);
    fx_.Debris("Dot_fire", 24, radius_ * 4);
}

// Every layer is endless, so the ball burns until it is taken away. In flight the trailing flames
// and sparks stay behind as a tail, while the ball, its glow and its light move along.
void fireBall(Fx fx_) {
    fx_.Glow("fire", 2);
    fx_.Stream("Flame_fire", 40, {0.25f, 0.45f}).In(0.3f).Rise({0, 0.6f}).Trailing();
    fx_.Stream("Dot_fire", 25, 0.5f).In(0.4f).Fly({0.3f, 1.2f}).Trailing();
    fx_.One("Ball_fire").Cycle(16).Spin(-400);
    fx_.Shine(FireLight, 4);
}

void explosion(Fx fx_) {
    constexpr float Fuse = 1.8f;
    fx_.One("Rune_red", Fuse).Size(5).Spin(60).FadeInOut(0.1f).Alpha(0.7f).OnGround();
    // Streaks live 0.3 seconds, so stopping 0.35 before the end lets the last one arrive before
    // the blast.
    fx_.Gather("fire", 2.5f).For(Fuse - 0.35f);
    fx_.One("Ball_fire", Fuse).Cycle(20).Grow(0.1f, 1.2f);
    fx_.Shine(FireLight, 6, Fuse + 0.8f);
    blast(fx_.After(Fuse), 2.5f);
    fx_.After(Fuse).Shine(FireLight, 8, 1);
}

void meteor(Fx fx_) {
    constexpr float Landing = 1.6f;
    constexpr float FallTime = 0.7f;
    constexpr Vec2 Sky{4, 10};

    fx_.One("Rune_fire", Landing).Spin(-90).Grow(0.4f, 1).FadeInOut().Alpha(0.6f).OnGround();
    fx_.Shine(FireLight, 2.5f, Landing + 0.5f);
    // The tail is a row of flames that fall after the rock, each smaller than the one before.
    for (int i = 6; i >= 0; --i) {
        const float lag = static_cast<float>(i) * 0.025f;
        fx_.After(Landing - FallTime + lag)
            .At(Sky.x, Sky.y)
            .One("Ball_fire", FallTime)
            .Fly(Length(Sky) / FallTime, AngleOf(-Sky))
            .Size(1.8f - lag * 9)
            .Cycle(20);
    }
    fx_.After(Landing - FallTime)
        .At(Sky.x, Sky.y)
        .One("Rock_lava", FallTime)
        .Fly(Length(Sky) / FallTime, AngleOf(-Sky))
        .Spin(300);

    const Fx crater = fx_.After(Landing);
    blast(crater, 1.5f);
    crater.Debris("Chip_earth", 10, 7).Varied();
    crater.Stream("Flame_fire", 26, 0.55f).For(3).In(1.3f).Rise(0.4f);
    crater.Stream("Flame_fire", 9, 0.5f).For(4.6f).In(1.3f).Size(0.4f);
    crater.Shine(FireLight, 4, 4.6f);
}

void iceStorm(Fx fx_) {
    constexpr float Seconds = 3.7f;
    constexpr float Wind = 245;
    fx_.One("Rune_ice", 4).Size(4).Spin(-40).FadeInOut(0.1f).Alpha(0.6f).OnGround();
    fx_.Stream("Puff_ice", 10, 0.8f).For(3.2f).In(1.6f).Orbit(90).Alpha(0.45f);
    fx_.After(0.2f).Stream("Spike_ice", 12, 0.45f).For(3.3f).In(1.7f);
    fx_.At(0.5f, 1).Stream("Flake_snow", 40, 0.5f).For(3.5f).In(2).Fly({3, 5}, Wind).FadeInOut();
    fx_.At(0.8f, 1.6f).Stream("Streak_ice", 30, 0.25f).For(Seconds).In(1.8f).Fly(9, Wind).Aimed().FadeInOut();
    // The source is shifted against the wind. A shard flies 6 * 0.25 = 1.5 units, so one from the
    // middle of the source goes from (0.3, 0.7) to about (-0.33, -0.66) and the storm stays
    // centred on the effect.
    fx_.Object().Add<IceStormParticle>().pParticle = &fx_.At(0.3f, 0.7f)
                                                          .Stream("Shard_ice", 14, 0.25f)
                                                          .For(Seconds)
                                                          .In(1.6f)
                                                          .Fly(6, Wind)
                                                          .Aimed()
                                                          .Harmful()
                                                          .System();
    fx_.Shine(IceLight, 5, 4);
}

void airElemental(Fx fx_) {
    constexpr float Seconds = 4.7f;
    fx_.Rune("green", 3.4f, 5);
    fx_.At(0, 0.3f).One("Glow_teal", 5).Size(2).FadeInOut(0.08f).Additive();
    // The gusts end at 4.7 + 0.3 = 5 seconds, together with the rune, the glow, the sparks and the
    // leaves. Change these lengths together.
    fx_.Object().Add<AirElementalParticle>().pParticle =
        &fx_.Stream("Gust_teal", 5, 0.3f).For(Seconds).In(0.3f, 0.5f).Cycle(20).FadeInOut().Harmful().System();
    fx_.At(0, 0.3f).Flat().Stream("Spark_teal", 24, 0.6f).For(4.4f).Round(1.4f).Orbit(400);
    fx_.Stream("Leaf_grass", 8, 0.8f).For(4.2f).Round(1, 0.6f).Orbit(380).Spin(500).FadeInOut();
    fx_.Shine(0xb0ffd8, 4, 5);
}

void tornado(Fx fx_) {
    constexpr float Seconds = 6;
    const Fx foot = fx_.At(0, -0.3f);
    // Dust (5.5 + 0.5) and leaves (5.2 + 0.8) are both gone at 6 seconds, when the funnel ends.
    foot.Stream("Puff_sand", 16, 0.5f).For(5.5f).In(0.8f, 0.4f).Outward(0.8f).Size({0.5f, 0.8f}).Alpha(0.8f);
    foot.One("Gust_snow", Seconds).Size(2.3f).Cycle(14).FadeInOut(0.04f);
    foot.One("Funnel_snow", Seconds).Cycle(16).FadeInOut(0.04f);
    foot.Stream("Leaf_grass", 8, 0.8f).For(5.2f).In(0.7f).Fly({2, 3.5f}, {65, 115}).Spin(600).FadeOut();
}

/// Shown at the archer, and drawn upward: a charge, then the beam for as long as it strikes.
void thunderBeam(Fx fx_) {
    constexpr float Seconds = 3;
    const Fx muzzle = fx_.At(0, 0.4f);
    // The last streaks come in at 0.7 + 0.3 = 1 second, when the beam begins.
    muzzle.Gather("yellow", 1.3f).For(0.7f);
    muzzle.One("Glow_yellow", 1).Grow(0.1f, 1).Additive();
    const Fx beam = fx_.At(0, 0.2f).After(1);
    beam.Frame(0, {1, 1.3f}).Pillar("cyan", 1.5f, Seconds);
    // With 14 bolts a second that live 0.1 seconds, one or two are seen at a time, each with its
    // own frame, which makes the beam flicker.
    beam.Stream("Bolt_cyan", 14, 0.1f).For(Seconds).Across(0.35f, 0).Varied();
    beam.Stream("Bolt_yellow", 20, 0.08f).For(Seconds).Across(0.2f, 0).Varied();
    beam.At(0, 2.5f).Stream("Zap_yellow", 24, 0.12f).For(Seconds).Across(0.7f, 2.4f).Turned();
    beam.At(0, 0.2f).Stream("Burst_cyan", 8, 0.18f).For(Seconds).Size(1.2f).Turned();
    beam.At(0, 2.5f).Shine(ThunderLight, 6, Seconds);
}

} // namespace

void DressAsFlame(GameObject& object_) {
    // The caller's object gets no EffectAutoDestroy here. The ripple is shown once, and the stream
    // has no For, so it burns on.
    const Fx fx = Fx(object_).At(0, -0.25f);
    fx.One("Ripple_fire", 0.25f).Size(1.1f);
    fx.Stream("Flame_fire", 9, 0.4f).In(0.15f).Size({0.7f, 1}).Rise(0.5f);
}

void DefineSpellEffects() {
    using enum Master::Effect::Type;
    Fx::Define(FireBall, fireBall);
    Fx::Define(Explosion, explosion);
    Fx::Define(Meteor, meteor);
    Fx::Define(SummonFlameCircle, [](Fx fx) {
        // The namespace is needed because using enum brings in an enumerator of the same name,
        // which hides the class. The rune takes its life from the class, so the two stay in step.
        fx.One("Rune_fire", Deepcall::SummonFlameCircle::Life).FadeInOut(0.08f).OnGround();
        fx.Shine(FireLight, 5, 3.5f);
        fx.Object().Add<Deepcall::SummonFlameCircle>();
    });
    Fx::Define(SummonFlameSmoke, [](Fx fx) {
        fx.Stream("Puff_night", 8, 1).For(2.8f).In(1.1f).Rise({0.6f, 1.2f}).Alpha(0.55f);
        fx.Updraft("Dot_fire", 24, 1.4f).For(3);
        // The burst of fire comes just as the smoke, which stops at 2.8 seconds, and the sparks
        // run out.
        fx.After(2.95f).Billow("fire", 14, 1.5f, 0.45f);
    });

    Fx::Define(IceBite, [](Fx fx) {
        fx.At(0, -0.25f).Stream("Spike_ice", 16, 0.5f).In(0.25f).Trailing();
        fx.Stream("Flake_snow", 24, 0.5f).In(0.4f).Fly({0.3f, 1.2f}).Trailing().FadeOut();
        fx.Glow("ice", 1.6f);
        // The tiny outward speed gives the shards a heading for Aimed, yet moves them only 0.1
        // units in ten seconds, so they keep circling close to the middle.
        fx.Burst("Shard_ice", 7, Fx::Endless).Round(0.18f).Outward(0.01f).Orbit(400).Aimed().Size(0.7f);
        fx.Shine(IceLight, 3.5f);
    });
    Fx::Define(IceStorm, iceStorm);
    Fx::Define(AirElemental, airElemental);
    Fx::Define(Tornado, tornado);

    Fx::Define(Lightning, [](Fx fx) {
        fx.One("Bolt_yellow", 0.35f).Cycle(24).FadeOut(0.7f);
        fx.One("Ripple_yellow", 0.3f);
        fx.At(0, 0.2f).Impact("yellow", 1.4f);
        fx.At(0, 0.3f).Stream("Zap_cyan", 20, 0.12f).For(0.5f).In(0.5f).Turned();
        fx.Shine(ThunderLight, 5, 0.4f);
    });
    Fx::Define(RaijinUp, thunderBeam);
    // The frame turns the whole beam about the archer's place, its offsets included: 90 degrees
    // takes up to left, and -90 to right.
    Fx::Define(RaijinDown, [](Fx fx) { thunderBeam(fx.Frame(180)); });
    Fx::Define(RaijinLeft, [](Fx fx) { thunderBeam(fx.Frame(90)); });
    Fx::Define(RaijinRight, [](Fx fx) { thunderBeam(fx.Frame(-90)); });
}

} // namespace Deepcall
