/*
 * Simulates and draws the particles of one effect. Play only resets the emission clock; Update
 * then advances the living particles, removes the expired ones and emits new ones, in that order.
 * Draw and Bounds share the helpers that choose a particle's sprite and place it, so both agree on
 * what is shown.
 */
#include "engine/particles/ParticleSystem.hpp"

#include "engine/assets/Sprite.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/Painter.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"

#include <optional>
#include <utility>

namespace Engine {
namespace {

using Settings = ParticleSettings;

constexpr float PrewarmStep = 0.1f;

float draw(RandomSource& random, Between range) {
    // A range of one value takes nothing from the random source, so it does not shift later draws.
    return range.least == range.most ? range.least : random.Range(range.least, range.most);
}

/// Within -1 to 1 on both axes.
Vec2 pointIn(Settings::Shape shape, RandomSource& random) {
    switch (shape) {
    case Settings::Shape::Point: break;
    case Settings::Shape::Ring: return Rotated({1, 0}, random.Range(0.0f, 360.0f));
    case Settings::Shape::Disc: {
        // The root spreads points evenly over the area: a quarter of them fall within radius 0.5,
        // which holds a quarter of the disc.
        const float radius = std::sqrt(random.Range(0.0f, 1.0f));
        return Rotated({radius, 0}, random.Range(0.0f, 360.0f));
    }
    case Settings::Shape::Box: return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    }
    return {};
}

} // namespace

void ParticleSystem::Awake() {
    if (pSettings.playOnAwake)
        Play();
}

void ParticleSystem::Play() {
    mEmitting = true;
    // Negative time is the delay. Particles from an earlier run live on.
    mTime = -pSettings.delay;
    mOwed = 0;
    mNeedsPrewarm = pSettings.prewarm;
}

// The time until the last particle of one cycle can be gone. Delay 0.5, steady emission for 2 and
// a longest lifetime of 1.5 give 4; looping is not considered.
float ParticleSystem::TotalDuration() const {
    float lastBirth = pSettings.rate > 0 ? pSettings.duration : 0;
    for (const Settings::Burst& burst : pSettings.bursts)
        lastBirth = std::max(lastBirth, burst.at);
    return pSettings.delay + lastBirth + pSettings.lifetime.most;
}

void ParticleSystem::Update() {
    // Not in `Play`: whoever makes an effect places it afterwards.
    if (std::exchange(mNeedsPrewarm, false))
        for (int steps = static_cast<int>(pSettings.lifetime.most / PrewarmStep); steps > 0; --steps)
            advance(PrewarmStep);
    advance(Time::Delta());
}

void ParticleSystem::advance(float seconds) {
    // Without the lower bound, drag 4 over a step of 0.5 would give -1 and throw particles
    // backwards.
    const float kept = std::max(1 - pSettings.drag * seconds, 0.0f);
    for (Particle& particle : mParticles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pSettings.gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        if (pSettings.orbit != 0) {
            particle.position =
                pSettings.offset + Rotated(particle.position - pSettings.offset, pSettings.orbit * seconds);
            // The velocity turns along with the place, or the particle would drift off its circle.
            particle.velocity = Rotated(particle.velocity, pSettings.orbit * seconds);
        }
        particle.rotation += particle.spin * seconds;
        particle.size = particle.startSize * pSettings.sizeOverLife.At(particle.age / particle.lifetime);
    }
    // Expired particles go before new ones come, which frees their places under maxParticles.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (mEmitting)
        emitFor(seconds);
}

void ParticleSystem::emitFor(float seconds) {
    const float from = mTime;
    mTime += seconds;
    for (const Settings::Burst& burst : pSettings.bursts)
        if (from <= burst.at && burst.at < mTime)
            mOwed += static_cast<float>(burst.count);
    if (mTime > 0)
        mOwed += pSettings.rate * seconds;
    const auto due = static_cast<int>(mOwed);
    // The fraction carries over: rate 10 with steps of 0.25 owes 2.5 and emits 2, then owes 3 and
    // emits 3. Whole particles that find no room are dropped, not owed.
    mOwed -= static_cast<float>(due);
    for (int i = 0; i < due && std::ssize(mParticles) < pSettings.maxParticles; ++i)
        emit();

    if (mTime > pSettings.duration) {
        // Back to zero rather than to minus the delay, so a loop waits only before its first
        // cycle.
        mTime = 0;
        mEmitting = pSettings.loop;
    }
}

void ParticleSystem::emit() {
    // The order of the draws below is part of the result: moving one gives other particles for the
    // same random sequence.
    RandomSource& random = pSettings.affectsRules ? Random::Rules() : Random::Cosmetic();
    const Vec2 place = pointIn(pSettings.shape, random) * pSettings.extent;
    const Vec2 heading = pSettings.radial ? Normalized(place) : Rotated({1, 0}, draw(random, pSettings.direction));

    Particle& particle = mParticles.emplace_back();
    particle.position = pSettings.offset + place;
    particle.velocity = heading * draw(random, pSettings.speed);
    particle.lifetime = draw(random, pSettings.lifetime);
    particle.rotation = draw(random, pSettings.rotation);
    particle.spin = draw(random, pSettings.spin);
    if (pSettings.randomFrame)
        particle.frame = static_cast<std::size_t>(random.Range(0, static_cast<int>(pSettings.frames.size())));
    particle.startSize = draw(random, pSettings.size);
    // A size of zero stands for the sprite's own width. The lifetime and frame must be set by now,
    // since frameOf reads them.
    if (const Sprite* sprite = frameOf(particle); sprite && pSettings.size.most == 0)
        particle.startSize = sprite->BoxBounds().Size().x;
    particle.size = particle.startSize * pSettings.sizeOverLife.At(0);

    // Converted once at birth, so the particle stays behind when the object moves on.
    if (pSettings.space == Settings::Space::World) {
        particle.position = Object().LocalToWorld().Point(particle.position);
        particle.velocity = Object().LocalToWorld().Vector(particle.velocity);
    }
}

const Sprite* ParticleSystem::frameOf(const Particle& particle) const {
    const std::size_t count = pSettings.frames.size();
    if (count == 0)
        return nullptr;
    if (pSettings.randomFrame)
        return pSettings.frames[particle.frame];
    // With no frame rate the animation plays once per life: 4 frames over 2 seconds run at 2 a
    // second, so age 1.5 shows frame 3. A set rate wraps round instead.
    const float rate = pSettings.frameRate > 0 ? pSettings.frameRate : static_cast<float>(count) / particle.lifetime;
    return pSettings.frames[static_cast<std::size_t>(particle.age * rate) % count];
}

Affine ParticleSystem::spaceToWorld() const {
    // World particles were converted in emit and must not be transformed again.
    return pSettings.space == Settings::Space::Local ? Object().LocalToWorld() : Affine{};
}

Affine ParticleSystem::placementOf(const Particle& particle, const Sprite& sprite) const {
    const float turn = pSettings.alignToVelocity ? AngleOf(particle.velocity) : 0;
    // Size is the width of the sprite's box, and the height scales with it: size 3 on a box 2 wide
    // scales by 1.5.
    return Affine::From(particle.position, particle.rotation + turn, Vec2(particle.size / sprite.BoxBounds().Size().x));
}

Rect ParticleSystem::Bounds() const {
    // Starts with no rectangle, since a default one would enter the union as if it were a
    // particle.
    std::optional<Rect> bounds;
    for (const Particle& particle : mParticles) {
        if (const Sprite* sprite = frameOf(particle)) {
            const Rect own = placementOf(particle, *sprite).Bounds(sprite->Bounds());
            bounds = bounds ? bounds->Union(own) : own;
        }
    }
    return spaceToWorld().Bounds(bounds.value_or(Rect{}));
}

void ParticleSystem::Draw(Painter& painter) const {
    const Affine toWorld = spaceToWorld();
    // Goes from oldest to newest, as births append and removal keeps the order.
    for (const Particle& particle : mParticles) {
        if (const Sprite* sprite = frameOf(particle)) {
            const Color color = pSettings.color * pSettings.colorOverLife.At(particle.age / particle.lifetime);
            painter.DrawSprite(toWorld * placementOf(particle, *sprite), *sprite, color, pSettings.additive);
        }
    }
}

} // namespace Engine
