/*
 * Builds the effects of the map itself: weather, falling stones, doors, loot and item handling.
 * Weather and loot glows contain endless layers, so they stay until whoever showed them takes them
 * away, while the others end with their last particle. The small helpers set the common layers,
 * and an Emitter setter called later replaces what a helper set.
 */
#include "content/effects/EffectTemplates.hpp"
#include "content/effects/Fx.hpp"

namespace Deepcall {
namespace {

/// A little more than half the view, so that weather is already there when the camera moves on.
constexpr Vec2 WeatherReach{7, 11};

// Without a call to For the stream loops endlessly, and prewarming fills the view from the first
// frame. At a rate of 70 and lives of 2 to 3 seconds, about 175 particles are alive at once.
Emitter weather(Fx fx_, Fx::Name look_, float rate_) {
    return fx_.Stream(look_, rate_, {2, 3}).Across(WeatherReach.x, WeatherReach.y).Trailing().Prewarmed().FadeInOut();
}

/// Shown at the top of the view.
void rockChips(Fx fx_, float rate_, float seconds_) {
    // Dust comes at a third of the rate of the chips: a rate_ of 24 gives 8 puffs a second.
    const Fx ceiling = fx_.At(0, 0.5f);
    ceiling.Stream("Puff_sand", rate_ / 3, 1.4f).For(seconds_).Across(4, 0.3f).Fly({1, 3}, 270).Alpha(0.5f);
    ceiling.Stream("Chip_stone", rate_, {1.1f, 1.7f})
        .For(seconds_)
        .Across(4.5f, 0.3f)
        .Gravity(11)
        .Spin({-300, 300})
        .Varied()
        .FadeOut(0.85f);
}

void lootGlow(Fx fx_, Fx::Name hue_, float sparks_) {
    // Glow gets its default endless life, so the fade it sets, from a fifth of that life on, is
    // not seen in play. Alpha replaces the 0.7 set by Glow, as Rise below replaces the speeds set
    // by Updraft.
    fx_.Glow(hue_, 1.3f).Alpha(0.45f);
    fx_.Updraft(Fx::Look("Spark", hue_), sparks_, 0.35f).Rise({0.4f, 1});
}

} // namespace

void DefineFieldEffects() {
    using enum Master::Effect::Type;
    Fx::Define(FootSmoke, [](Fx fx) {
        fx.Burst("Puff_sand", 3, {0.3f, 0.45f})
            .In(0.25f, 0.08f)
            .Outward(0.6f)
            .Size({0.3f, 0.5f})
            .Alpha(0.7f)
            .OnGround();
    });
    Fx::Define(MapFlame, [](Fx fx) {
        weather(fx, "Glow_fire", 3).Size({3, 5}).Rise(0.4f).Alpha(0.12f).Additive();
        weather(fx, "Dot_fire", 70).Size({0.19f, 0.28f}).Fly({0.6f, 1.6f}, {70, 105});
    });
    Fx::Define(MapIce, [](Fx fx) {
        weather(fx, "Dot_snow", 70).Fly({0.8f, 1.6f}, {235, 260}).Alpha(0.7f);
        weather(fx, "Flake_snow", 12).Fly({1.2f, 2}, {235, 260}).Spin({-60, 60}).Alpha(0.8f);
    });
    Fx::Define(FallRockchips, [](Fx fx) { rockChips(fx, 24, 0.6f); });
    Fx::Define(FallRockchips2, [](Fx fx) { rockChips(fx, 16, 2.5f); });
    Fx::Define(FallRockchips3, [](Fx fx) {
        rockChips(fx, 18, 4.5f);
        // At 1.5 a second for 4.5 seconds, six or seven larger rocks fall among the chips.
        fx.At(0, 1)
            .Stream("Rock_stone", 1.5f, 1.7f)
            .For(4.5f)
            .Across(4, 0)
            .Size({0.5f, 0.9f})
            .Gravity(13)
            .Spin(200)
            .FadeOut(0.85f);
    });

    Fx::Define(CageOpen, [](Fx fx) {
        fx.Billow("stone", 5, 0.6f, 0.7f);
        fx.Debris("Chip_steel", 6, 4).In(0.4f).Varied();
    });
    Fx::Define(MoveDoor, [](Fx fx) {
        fx.Stream("Puff_sand", 14, 0.8f).For(3.6f).Across(1.6f, 0.15f).Fly({0.2f, 0.7f}).Size({0.5f, 1}).Alpha(0.7f);
        // The chips start 3 units up, and gravity alone carries them 10 * 0.75 * 0.75 / 2 = 2.8
        // units in their life, so they vanish close to the foot of the door.
        fx.At(0, 3).Stream("Chip_stone", 7, 0.75f).For(3.4f).Across(1.4f, 0.2f).Gravity(10).Varied();
    });
    Fx::Define(Lumberjack, [](Fx fx) {
        fx.At(0, -0.6f).Debris("Chip_wood", 10, 4.5f).Varied();
        fx.At(0, 0.4f)
            .Burst("Leaf_grass", 20, {0.8f, 1.3f})
            .In(0.8f)
            .Outward({1, 3})
            .Drag(3)
            .Gravity(4)
            .Turned()
            .Spin({-300, 300})
            .FadeOut();
    });
    Fx::Define(TreasureOpen, [](Fx fx) {
        fx.Pillar("gold", 0.8f, 0.8f);
        fx.Impact("gold", 1.3f);
        fx.Debris("Spark_yellow", 16, 5);
        fx.Shine(0xffe8b0, 3, 0.7f);
    });
    Fx::Define(GemsGet, [](Fx fx) {
        fx.One("Ring_cyan", 0.35f);
        fx.Debris("Gem_cyan", 6, 4.5f);
        fx.Stream("Spark_pink", 24, 0.4f).For(0.5f).In(0.7f);
    });
    Fx::Define(DropRare, [](Fx fx) { lootGlow(fx, "cyan", 3); });
    Fx::Define(DropSpecial, [](Fx fx) {
        lootGlow(fx, "pink", 6);
        // A ripple lives 0.8 seconds of each 1 second round, which leaves a short pause. The
        // legendary one below fills its whole round of 0.7 seconds and has none.
        fx.At(0, -0.25f).One("Ripple_pink", 0.8f).Every(1).Size(1.2f);
    });
    Fx::Define(DropLegend, [](Fx fx) {
        fx.At(0, -0.25f).One("Pillar_gold").Size(0.7f).Alpha(0.6f);
        lootGlow(fx, "gold", 10);
        fx.At(0, -0.25f).One("Ripple_gold", 0.7f).Every(0.7f).Size(1.5f);
    });

    Fx::Define(Enhance, [](Fx fx) {
        fx.One("Wave_gold", 0.45f);
        fx.Impact("gold", 2.2f);
        fx.Burst("Spark_yellow", 18, {0.5f, 0.9f}).Fly({1, 4}).Drag(3);
    });
    Fx::Define(SetSlot, [](Fx fx) {
        // The streaks live 0.3 seconds, so the first ones reach the middle just as the ring and
        // the star open.
        fx.Gather("poison", 1.2f).For(0.2f);
        fx.After(0.3f).One("Ring_poison", 0.35f);
        fx.After(0.3f).Impact("cyan", 1.3f);
    });
}

} // namespace Deepcall
