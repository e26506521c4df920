#pragma once

#include "core/Layers.hpp"
#include "engine/particles/ParticleSystem.hpp"

namespace Deepcall {

/// Words that tune one particle system of an effect. Seconds, world units and degrees.
class Emitter {
public:
    explicit Emitter(ParticleSystem& system_) : mSystem(system_), mSettings(system_.pSettings) {}

    ParticleSystem& System() const { return mSystem; }

    // When
    /// Ends a stream after that long.
    Emitter& For(float seconds_) { return set(mSettings.duration, seconds_).set(mSettings.loop, false); }
    /// Repeats a burst for ever.
    Emitter& Every(float seconds_) { return set(mSettings.duration, seconds_).set(mSettings.loop, true); }
    Emitter& Prewarmed() { return set(mSettings.prewarm, true); }

    // Where
    Emitter& In(float radius_) { return In(radius_, radius_); }
    Emitter& In(float radius_x_, float radius_y_) { return from(ParticleSettings::Shape::Disc, radius_x_, radius_y_); }
    Emitter& Round(float radius_) { return Round(radius_, radius_); }
    Emitter& Round(float radius_x_, float radius_y_) {
        return from(ParticleSettings::Shape::Ring, radius_x_, radius_y_);
    }
    Emitter& Across(float half_x_, float half_y_) { return from(ParticleSettings::Shape::Box, half_x_, half_y_); }
    /// The particles stay behind when the effect moves.
    Emitter& Trailing() { return set(mSettings.space, ParticleSettings::Space::World); }
    /// Under the creatures, and dark where they are.
    Emitter& OnGround() { return set(mSystem.pSortingLayer, SortLayer::Decal); }

    // Motion
    Emitter& Fly(Between speed_, Between direction_ = {0, 360}) {
        return set(mSettings.speed, speed_).set(mSettings.direction, direction_);
    }
    Emitter& Rise(Between speed_) { return Fly(speed_, 90); }
    /// From the middle of `In` or `Round`; a negative speed draws in.
    Emitter& Outward(Between speed_) { return set(mSettings.speed, speed_).set(mSettings.radial, true); }
    Emitter& Gravity(float pull_) { return set(mSettings.gravity, Vec2{0, -pull_}); }
    Emitter& Drag(float share_) { return set(mSettings.drag, share_); }
    Emitter& Orbit(float degrees_) { return set(mSettings.orbit, degrees_); }
    Emitter& Spin(Between degrees_) { return set(mSettings.spin, degrees_); }
    Emitter& Turned(Between degrees_ = {0, 360}) { return set(mSettings.rotation, degrees_); }
    /// Points where it flies.
    Emitter& Aimed() { return set(mSettings.alignToVelocity, true); }

    // Looks
    Emitter& Size(Between width_) { return set(mSettings.size, width_); }
    Emitter& Grow(float from_, float to_) { return set(mSettings.sizeOverLife, OverLife<float>{{0, from_}, {1, to_}}); }
    /// Loops the frames in place of playing them once.
    Emitter& Cycle(float frames_per_second_) { return set(mSettings.frameRate, frames_per_second_); }
    /// Each particle keeps one frame.
    Emitter& Varied() { return set(mSettings.randomFrame, true); }
    Emitter& Alpha(float alpha_) { return set(mSettings.color.a, alpha_); }
    /// From that share of its life on.
    Emitter& FadeOut(float from_ = 0.5f) { return fade({{from_, Colors::White}, {1, Unseen}}); }
    /// Over that share of its life at either end.
    Emitter& FadeInOut(float share_ = 0.2f) {
        return fade({{0, Unseen}, {share_, Colors::White}, {1 - share_, Colors::White}, {1, Unseen}});
    }
    Emitter& Additive() { return set(mSettings.additive, true); }

    /// Its particles deal damage, so their chance is part of the rules.
    Emitter& Harmful() { return set(mSettings.affectsRules, true); }

private:
    static constexpr Color Unseen = Colors::White.WithAlpha(0);

    Emitter& fade(OverLife<Color> curve_) { return set(mSettings.colorOverLife, curve_); }
    Emitter& from(ParticleSettings::Shape shape_, float x_, float y_) {
        return set(mSettings.shape, shape_).set(mSettings.extent, Vec2{x_, y_});
    }

    template <class T, class Value>
    Emitter& set(T& setting_, Value value_) {
        setting_ = value_;
        return *this;
    }

    ParticleSystem& mSystem;
    ParticleSettings& mSettings;
};

} // namespace Deepcall
