#pragma once

#include "engine/base/Affine.hpp"
#include "engine/base/Color.hpp"
#include "engine/render/Renderer.hpp"

#include <initializer_list>
#include <span>

namespace Engine {

struct Sprite;

/// A value that each particle draws for itself.
struct Between {
    constexpr Between(float value = 0) : least(value), most(value) {}
    constexpr Between(float from, float to) : least(from), most(to) {}

    float least;
    float most;
};

/// A value over a particle's life, 0 to 1, along straight lines between keys in rising order.
template <class T>
class OverLife {
public:
    struct Key {
        float at;
        T value;
    };

    OverLife(std::initializer_list<Key> keys) : mKeys(keys) {}

    T At(float life) const {
        const Key* previous = &mKeys.front();
        for (const Key& key : mKeys) {
            if (life < key.at)
                return &key == previous
                           ? key.value
                           : Lerp(previous->value, key.value, (life - previous->at) / (key.at - previous->at));
            previous = &key;
        }
        return previous->value;
    }

private:
    std::vector<Key> mKeys;
};

/// Everything about a particle system, to be written with designated initialisers. Seconds, world units, degrees.
struct ParticleSettings {
    enum class Space { Local, World };
    enum class Shape { Point, Disc, Ring, Box };
    struct Burst {
        float at;
        int count;
    };

    /// Played once over each particle's life, or looped at `frameRate`; with `randomFrame` each keeps one.
    std::vector<const Sprite*> frames;
    float frameRate = 0;
    bool randomFrame = false;
    bool additive = false;

    /// It emits for `duration`, after `delay`.
    float delay = 0;
    float duration = 1;
    bool loop = false;
    /// Starts as if it had been running for a particle's lifetime.
    bool prewarm = false;
    bool playOnAwake = true;
    /// Local particles move with the object; world particles stay behind.
    Space space = Space::Local;
    /// Draws from the rules' random stream, for particles that deal damage.
    bool affectsRules = false;
    int maxParticles = 256;

    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;

    /// Where particles appear: `extent` is the two radii, or half the box, round `offset`.
    Shape shape = Shape::Point;
    Vec2 extent;
    Vec2 offset;

    Between lifetime = 1;
    Between speed = 0;
    Between direction{0, 360};
    /// Flies away from the shape's middle, not along `direction`; a negative speed draws it in.
    bool radial = false;
    Vec2 gravity;
    /// The share of its velocity that a particle loses in a second.
    float drag = 0;
    /// Degrees a second about `offset`, for local particles.
    float orbit = 0;

    /// The drawn width of the sprite's box; 0 for the box's own.
    Between size = 0;
    OverLife<float> sizeOverLife{{0, 1}};
    Between rotation = 0;
    Between spin = 0;
    /// Turns the sprite's right side towards where it flies.
    bool alignToVelocity = false;

    Color color;
    OverLife<Color> colorOverLife{{0, Colors::White}};
};

struct Particle {
    /// In the system's space: relative to its object, or in the world.
    Vec2 position;
    Vec2 velocity;
    /// The current width.
    float size = 0;
    float startSize = 0;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
    std::size_t frame = 0;
};

/// Simulates and draws particles. It runs with no window too, and an object may carry several.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : pSettings(std::move(settings)) {}

    ParticleSettings pSettings;

    /// Starts to emit from the beginning; live particles stay.
    void Play();
    /// Emits no more; live particles run out.
    void Stop() { mEmitting = false; }
    void Clear() { mParticles.clear(); }
    /// Emitting, or with live particles.
    bool IsPlaying() const { return mEmitting || !mParticles.empty(); }
    /// From `Play` until the last particle of a system that does not loop has died.
    float TotalDuration() const;

    std::span<const Particle> Particles() const { return mParticles; }

    void Awake() override;
    void Update() override;
    Rect Bounds() const override;
    void Draw(Painter& painter) const override;

private:
    void advance(float seconds);
    void emitFor(float seconds);
    void emit();
    const Sprite* frameOf(const Particle& particle) const;
    Affine spaceToWorld() const;
    Affine placementOf(const Particle& particle, const Sprite& sprite) const;

    std::vector<Particle> mParticles;
    float mTime = 0;
    float mOwed = 0;
    bool mEmitting = false;
    bool mNeedsPrewarm = false;
};

} // namespace Engine
