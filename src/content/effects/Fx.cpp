/*
 * Turns the wording of an effect into game objects, particle systems, lights and tweens. Define
 * registers a builder, which runs when a template is made; the Fx passed to it is a small value
 * whose copies carry an object, an offset and a delay. Burst is the base of the particle layers:
 * Stream is a burst of none with a rate, and the shared figures are chains on top of both. Shine
 * works apart from them, with a light and a tween.
 */
#include "content/effects/Fx.hpp"

#include "core/services/EffectAutoDestroy.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {
namespace {

constexpr float FullIntensity = 2.5f;

// Frame 0 is loaded by itself and the rest are looked up in the atlas by number, such as
// Ripple_gold_1 and Ripple_gold_2, until one is not found. A gap in the numbers therefore ends the
// animation early.
std::vector<const Sprite*> framesOf(std::string_view look_) {
    const auto name = [look_](std::size_t frame) { return Fx::Look(look_, std::to_string(frame)); };
    std::vector<const Sprite*> frames{Assets::LoadSprite("Effect", name(0))};
    if (const SpriteAtlas* atlas = Assets::LoadAtlas("Images/Effect"))
        while (const Sprite* next = atlas->Find(name(frames.size())))
            frames.push_back(next);
    return frames;
}

bool isEndless(const ParticleSystem* system_) {
    return system_->pSettings.loop || system_->pSettings.lifetime.most >= Fx::Endless;
}

} // namespace

void Fx::Define(Type type_, std::function<void(Fx)> build_) {
    Templates::Register("Prefabs/Effect/Effect" + std::string(Master::Effect::Names[type_]),
                        [build_](GameObject& object) {
                            build_(Fx(object));
                            // This must come after build_, since For and Every change the settings
                            // that isEndless reads. One endless system is enough to keep the
                            // object. Lights do not count, so a light should not outlast the
                            // particles.
                            if (std::ranges::none_of(object.GetAllInChildren<ParticleSystem>(), isEndless))
                                object.GetOrAdd<EffectAutoDestroy>();
                        });
}

Fx Fx::After(float seconds_) const {
    Fx later = *this;
    later.mDelay += seconds_;
    return later;
}

Fx Fx::At(float x_, float y_) const {
    Fx moved = *this;
    moved.mOffset += Vec2{x_, y_};
    return moved;
}

// The offset becomes the child's position and the new Fx starts at zero, but the delay has to be
// carried over. For example, At(0, 0.4).Frame(90).At(1, 0) ends up at (0, 1.4). Each call adds
// another child.
Fx Fx::Frame(float degrees_, Vec2 scale_) const {
    GameObject& child = mObject->AddChild("Frame");
    child.SetLocalPosition(mOffset);
    child.SetLocalRotation(degrees_);
    child.SetLocalScale(scale_);
    return Fx(child).After(mDelay);
}

Emitter Fx::Burst(Name look_, int count_, Between life_) const {
    auto& system = mObject->Add<ParticleSystem>(ParticleSettings{
        .frames = framesOf(look_), .delay = mDelay, .bursts = {{0, count_}}, .offset = mOffset, .lifetime = life_});
    system.pSortingLayer = SortLayer::Effect;
    return Emitter(system);
}

Emitter Fx::Stream(Name look_, float rate_, Between life_) const {
    // Every sets a looping duration, which a later For replaces with a finite one.
    Emitter emitter = Burst(look_, 0, life_).Every(Endless);
    emitter.System().pSettings.rate = rate_;
    return emitter;
}

void Fx::Shine(std::uint32_t rgb_, float range_, float seconds_) const {
    // A child of its own gives the light its place and lets an effect have several.
    auto& light = Frame(0).Object().Add<Light>();
    light.pColor = Color::Hex(rgb_);
    light.pRange = range_;
    light.pHeight = 1;
    light.pIntensity = 0;
    const auto turnTo = [&light](float intensity, float seconds) {
        return Tweens::Float(
            light, [&light] { return light.pIntensity; }, [&light](float value) { light.pIntensity = value; },
            intensity, seconds);
    };
    // The light stays dark during the delay, flares up in 0.08 seconds and then falls slowly at
    // first: halfway through seconds_ it still has 1 - 0.5 * 0.5 * 0.5 = 87.5 percent of its
    // strength.
    Tweens::Sequence(light)
        .AppendInterval(mDelay)
        .Append(turnTo(FullIntensity, 0.08f))
        .Append(turnTo(0, seconds_).SetEase(Ease::InCubic));
}

Emitter Fx::Glow(Name hue_, float size_, float life_) const {
    return One(Look("Glow", hue_), life_).Size(size_).Alpha(0.7f).Additive().FadeOut(0.2f);
}

void Fx::Impact(Name hue_, float size_) const {
    Glow(hue_, size_ * 1.3f, 0.25f);
    One(Look("Burst", hue_), 0.14f + size_ * 0.06f).Size(size_).Turned();
    // The count is cut to a whole number: a size of 0.9 gives 4 streaks, and one below 0.2 gives
    // none.
    Burst(Look("Streak", hue_), static_cast<int>(size_ * 5), {0.15f, 0.3f})
        .Fly({size_ * 3, size_ * 5})
        .Drag(5)
        .Aimed()
        .Grow(1, 0.3f);
}

Emitter Fx::Debris(Name look_, int count_, float speed_) const {
    return Burst(look_, count_, {0.45f, 0.7f})
        .Fly({speed_ / 2, speed_}, {35, 145})
        .Gravity(speed_ * 2.6f)
        .FadeOut(0.75f);
}

Emitter Fx::Billow(Name hue_, int count_, float radius_, float life_) const {
    constexpr float Braking = 5;
    return Burst(Look("Puff", hue_), count_, {life_ * 0.7f, life_})
        .In(radius_ / 3)
        .Outward({radius_ * 0.8f, radius_ * 2.8f})
        .Drag(Braking)
        .Size({0.35f + radius_ * 0.3f, 0.5f + radius_ * 0.5f});
}

Emitter Fx::Updraft(Name look_, float rate_, float radius_) const {
    return Stream(look_, rate_, {0.5f, 0.8f}).In(radius_, radius_ / 2).Rise({1, 2}).FadeOut(0.7f);
}

Emitter Fx::Gather(Name hue_, float radius_) const {
    constexpr float Life = 0.3f;
    return Stream(Look("Streak", hue_), 20 + radius_ * 14, Life)
        .Round(radius_)
        .Outward(-0.85f * radius_ / Life)
        .Aimed()
        .FadeInOut(0.3f);
}

void Fx::Rune(Name hue_, float size_, float life_) const {
    Flat().One(Look("Rune", hue_), life_).Size(size_).Spin(70).FadeInOut(std::min(0.3f / life_, 0.25f)).OnGround();
}

void Fx::Pillar(Name hue_, float width_, float life_) const {
    // The fade takes 0.3 seconds at either end, or 30 percent of a short life. The limit also
    // keeps the keys of the fade curve in order.
    One(Look("Pillar", hue_), life_).Size(width_).FadeInOut(std::min(0.3f / life_, 0.3f));
}

} // namespace Deepcall
