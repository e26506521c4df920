/*
 * Registers the effects for arrivals and departures and for CristalRepair. Warnings that persist
 * go through omen, and the appearance itself through arrival, which is also the finale of
 * sageAppears. After delays a start and For limits how long a stream emits, so the parts of one
 * effect have to be retimed together.
 */
#include "content/effects/EffectTemplates.hpp"
#include "content/effects/Fx.hpp"

namespace Deepcall {
namespace {

/// Something is about to come up through the floor; it lasts until it is taken away.
void omen(Fx fx_, Fx::Name hue_, float size_, std::uint32_t light_) {
    fx_.Flat().One(Fx::Look("Rune", hue_)).Size(size_).Spin(50).OnGround();
    fx_.Flat().One(Fx::Look("Wave", hue_), 0.8f).Every(1).Size(size_).OnGround();
    fx_.Stream(Fx::Look("Flame", hue_), 14, 0.6f).Round(size_ * 0.45f, size_ * 0.22f).Rise(0.5f);
    fx_.Updraft(Fx::Look("Spark", hue_), 10, size_ / 3);
    fx_.Shine(light_, size_ + 2);
}

void arrival(Fx fx_, Fx::Name hue_, float size_) {
    fx_.Billow("night", 14, size_ * 0.7f, 0.9f).Alpha(0.85f);
    fx_.Pillar(hue_, size_ * 0.7f, 1.1f);
    fx_.Flat().Stream(Fx::Look("Wave", hue_), 8, 0.5f).For(0.45f).Size(size_ * 1.6f);
    fx_.At(0, 0.5f).Impact(hue_, size_);
    fx_.Shine(0xfff0e0, 7, 1);
}

void sageAppears(Fx fx_) {
    // The moment of arrival, to which the build-up is fitted. The bolts start at 5 s and run 4.4
    // s, to 9.4, and the pillar lasts from 6 to 10, so changing this alone leaves gaps or
    // overlaps.
    constexpr float Seconds = 9.5f;
    fx_.Rune("poison", 4.5f, Seconds + 1);
    fx_.Stream("Puff_night", 16, 1.2f).For(Seconds - 1).In(0.9f, 0.5f).Rise({0.6f, 1.6f}).Size({0.9f, 1.5f});
    fx_.Stream("Flame_poison", 20, 0.6f).For(Seconds).Round(2, 1).Rise(0.6f);
    fx_.After(3).At(0, 0.6f).Gather("poison", 3).For(6);
    fx_.After(5).Stream("Bolt_cyan", 2.5f, 0.15f).For(4.4f).In(1.8f, 0.9f).Varied();
    fx_.After(6).Pillar("poison", 2, 4);
    fx_.Shine(0xd0a0ff, 6, Seconds + 1);
    arrival(fx_.After(Seconds), "poison", 3);
}

} // namespace

void DefineSummoningEffects() {
    using enum Master::Effect::Type;
    Fx::Define(SummonEnemy, [](Fx fx) {
        // The flames run from 1.5 to 2.9 s, just when the cloud bursts at Seconds - 0.1, and the
        // rune and the light outlast it a little.
        constexpr float Seconds = 3;
        fx.Rune("poison", 2, Seconds + 0.3f);
        fx.Updraft("Dot_poison", 16, 0.8f).For(Seconds);
        fx.After(1.5f).Stream("Flame_poison", 12, 0.5f).For(1.4f).In(0.6f, 0.3f).Rise(0.8f);
        fx.After(Seconds - 0.1f).At(0, 0.3f).Billow("poison", 9, 0.9f, 0.6f);
        fx.Shine(0xd0a0ff, 3, Seconds + 0.4f);
    });
    Fx::Define(SummonRare, [](Fx fx) { omen(fx, "cyan", 3, 0xa0e8ff); });
    Fx::Define(SummonSpecial, [](Fx fx) {
        omen(fx, "red", 4, 0xff9080);
        fx.Stream("Bolt_yellow", 1.2f, 0.15f).In(1.4f, 0.7f).Varied();
    });
    Fx::Define(RareBattleSummon, [](Fx fx) { arrival(fx, "cyan", 2.4f); });
    Fx::Define(SpecialBattleSummon, [](Fx fx) {
        arrival(fx, "red", 3.4f);
        fx.Stream("Bolt_yellow", 16, 0.15f).For(0.6f).In(1.8f, 0.9f).Varied();
    });
    Fx::Define(VerusituSpawn, sageAppears);
    Fx::Define(VerusituLeave, [](Fx fx) {
        fx.Rune("poison", 3, 2);
        fx.Pillar("poison", 1.6f, 1.6f);
        fx.At(0, 0.6f).Gather("poison", 2).For(0.5f);
        fx.After(0.7f).At(0, 0.6f).Billow("night", 14, 1.3f, 0.9f);
        fx.After(0.8f).Updraft("Spark_poison", 30, 0.7f).For(1.2f).Rise({2, 4});
    });
    Fx::Define(CristalRepair, [](Fx fx) {
        const Fx heart = fx.At(0, 0.7f);
        // The negative speed draws the shards inward: 6.5 a second for 0.22 s covers 1.43 of the
        // 1.6 radius, so they end just short of the centre, shortly after the impact has begun at
        // 0.15 s.
        heart.Burst("Shard_ice", 14, 0.22f).Round(1.6f).Outward(-6.5f).Aimed();
        heart.After(0.15f).Impact("cyan", 3);
        heart.After(0.2f).One("Wave_snow", 0.6f).Size(4.5f);
        fx.Pillar("cyan", 1.6f, 2.2f);
        fx.Updraft("Spark_cyan", 24, 1).For(2);
        fx.Shine(0xb0f0ff, 6, 2.4f);
    });
}

} // namespace Deepcall
