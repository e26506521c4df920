#pragma once

#include "content/effects/Emitter.hpp"
#include "engine/scene/GameObject.hpp"
#include "masterdata/Effect.hpp"

namespace Deepcall {

/// A place and a moment within an effect, at which layers are added, back to front. A look such as "Spark_gold" names
/// the frames of a shape in one of the palette's ramps (assets/art/Effect); a hue is such a ramp.
class Fx {
public:
    using Type = Master::Effect::Type;
    using Name = std::string_view;

    /// A life, or a span of light, that lasts as long as the effect's object.
    static constexpr float Endless = 1e6f;

    /// Registers an effect's template. It ends with its last particle; one with an endless layer stays until whoever
    /// showed it takes it away.
    static void Define(Type type_, std::function<void(Fx)> build_);

    explicit Fx(GameObject& object_) : mObject(&object_) {}

    GameObject& Object() const { return *mObject; }

    Fx After(float seconds_) const;
    Fx At(float x_, float y_) const;
    /// A child's frame, turned and stretched about this place.
    Fx Frame(float degrees_, Vec2 scale_ = {1, 1}) const;
    /// Foreshortened, as what lies on the ground.
    Fx Flat() const { return Frame(0, {1, 0.5f}); }

    // Layers

    Emitter One(Name look_, float life_ = Endless) const { return Burst(look_, 1, life_); }
    Emitter Burst(Name look_, int count_, Between life_) const;
    /// Endless, unless given `For`.
    Emitter Stream(Name look_, float rate_, Between life_) const;
    /// Lights the ground and the creatures round it.
    void Shine(std::uint32_t rgb_, float range_, float seconds_ = Endless) const;

    // Figures that many effects share

    Emitter Glow(Name hue_, float size_, float life_ = Endless) const;
    /// A star of light with flying sparks.
    void Impact(Name hue_, float size_) const;
    /// Pieces that are thrown up and fall.
    Emitter Debris(Name look_, int count_, float speed_) const;
    /// Clouds that roll out as far as `radius_`.
    Emitter Billow(Name hue_, int count_, float radius_, float life_) const;
    /// Particles that float up round a body.
    Emitter Updraft(Name look_, float rate_, float radius_ = 0.45f) const;
    /// Streaks that are drawn in from `radius_`.
    Emitter Gather(Name hue_, float radius_) const;
    /// A turning magic circle on the ground.
    void Rune(Name hue_, float size_, float life_) const;
    void Pillar(Name hue_, float width_, float life_) const;

    static std::string Look(Name shape_, Name hue_) { return std::string(shape_).append("_").append(hue_); }

private:
    GameObject* mObject;
    Vec2 mOffset{};
    float mDelay = 0;
};

} // namespace Deepcall
