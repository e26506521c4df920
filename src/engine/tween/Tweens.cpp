/*
 * Builds the ready-made motions on `Animate`, which takes a function that reads the start value
 * when the tween first plays and returns another that applies progress. Motions of an object's
 * vectors go through `follow`, so one curve serves positions and scale alike. Shakes and punches
 * work out a list of offsets and leave the timing to `swing`. The functions hold their objects by
 * plain reference, which works because a value tween checks its owner before calling them.
 */
#include "engine/tween/Tweens.hpp"

#include "engine/base/Random.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/Spline.hpp"

namespace Engine::Tweens {
namespace {

/// A vector of an object's transform.
struct Channel {
    // Getter and setter travel as a pair, so a motion writes back to the same vector it read its
    // start from.
    Vec2 (GameObject::*get)() const;
    void (GameObject::*set)(Vec2);
};

constexpr Channel WorldPosition{&GameObject::Position, &GameObject::SetPosition};
constexpr Channel LocalPosition{&GameObject::LocalPosition, &GameObject::SetLocalPosition};
constexpr Channel LocalScale{&GameObject::LocalScale, &GameObject::SetLocalScale};

/// Exact at the end, which a plain interpolation of floats is not.
template <class T>
T between(const T& from, const T& to, float t) {
    return t == 1 ? to : Lerp(from, to, t);
}

/// `curveFrom` is given the start value and answers the value for each progress.
template <class CurveFrom>
Tween follow(GameObject& object, Channel channel, float seconds, CurveFrom curveFrom) {
    // Reading the start this late lets a second move in a sequence set out from where the first
    // one ended, rather than from where the object stood when the sequence was built.
    return Animate(object, seconds, [&object, channel, curveFrom]() -> Apply {
        return [&object, channel, curve = curveFrom((object.*channel.get)())](float t) {
            (object.*channel.set)(curve(t));
        };
    });
}

Tween straight(GameObject& object, Channel channel, Vec2 to, float seconds) {
    return follow(object, channel, seconds, [to](Vec2 from) { return [=](float t) { return between(from, to, t); }; });
}

Tween alongAxis(GameObject& object, int axis, float to, float seconds) {
    const auto set = [&object, axis](float value) {
        // The vector is read afresh at each step and one coordinate replaced, so tweens of x and y
        // can run at the same time.
        Vec2 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
    return Float(
        object, [&object, axis] { return object.LocalPosition()[axis]; }, set, to, seconds);
}

Tween jump(GameObject& object, Channel channel, Vec2 to, float height, int jumps, float seconds) {
    const auto arcsFrom = [=](Vec2 from) {
        return [=](float t) {
            // Progress within the present arc. With two jumps, t = 0.25 gives 0.5 and a lift of 4
            // * height * 0.25, the full height; t = 0.5 wraps to 0, back on the ground. At t = 1
            // it wraps to 0 as well, so the object lands exactly on `to`. Fewer than one jump
            // counts as one.
            const float arc = std::fmod(t * static_cast<float>(std::max(jumps, 1)), 1.0f);
            return between(from, to, t) + Vec2{0, 4 * height * arc * (1 - arc)};
        };
    };
    // The default out-quad would rush the first arcs and drag out the last.
    return follow(object, channel, seconds, arcsFrom).SetEase(Ease::Linear);
}

/// Swings through `offsets` from the start value, each swing taking longer than the last, and comes to rest there.
Tween swing(GameObject& object, Channel channel, std::vector<Vec2> offsets, float seconds) {
    // A zero offset at each end makes the motion start and finish at the rest value. One offset
    // thus becomes three points and two swings.
    offsets.insert(offsets.begin(), Vec2{});
    offsets.emplace_back();
    const auto swingsFrom = [offsets = std::move(offsets)](Vec2 rest) {
        return [=](float t) {
            // The formula below inverts that sum, so the whole part of `at` is the swing and the
            // fraction the progress in it. Two swings make 3 parts: at t = 1/3 the root is 3 and
            // `at` is 1, the end of the first swing; at t = 1 the root is 5 and `at` is 2.
            const auto swings = static_cast<float>(offsets.size() - 1);
            // Swing n ends at 1 + 2 + … + n parts of the whole.
            const float at = (std::sqrt(1 + 4 * t * swings * (swings + 1)) - 1) / 2;
            // At the end `at` equals the number of swings, which would read one past the last pair
            // of offsets.
            const auto index = std::min(static_cast<std::size_t>(at), offsets.size() - 2);
            // Rounding may leave `at` a little short of its last value, so the end is forced to 1
            // and the motion stops exactly at rest.
            const float inSwing = t == 1 ? 1 : Eased(Ease::OutQuad, at - static_cast<float>(index));
            return rest + between(offsets[index], offsets[index + 1], inSwing);
        };
    };
    // Each swing is already eased on its own; an ease over the whole would distort their lengths.
    return follow(object, channel, seconds, swingsFrom).SetEase(Ease::Linear);
}

int swingCount(int vibrato, float seconds) {
    // `vibrato` is per second: 10 for 0.5 s makes 5 swings. Two is the least, one out and one
    // back.
    return std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
}

/// Each swing turns about by half a circle, give or take `randomness` degrees, and reaches less far than the last,
/// so that the shake fades out to nothing.
Tween shake(GameObject& object, Channel channel, float seconds, float strength, int vibrato, float randomness) {
    const int count = swingCount(vibrato, seconds);
    std::vector<Vec2> offsets;
    float angle = Random::Cosmetic().Range(0.0f, 360.0f);
    // Makes one offset fewer than there are swings, as the last swing is the return to rest. A
    // strength of 10 with 5 swings reaches 10, 8, 6 and 4.
    for (int left = count; left > 1; --left) {
        offsets.push_back(Rotated({strength * static_cast<float>(left) / static_cast<float>(count), 0}, angle));
        angle += 180 + Random::Cosmetic().Range(-randomness, randomness);
    }
    return swing(object, channel, std::move(offsets), seconds);
}

} // namespace

Tween Float(Entity& target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return Animate(target, seconds, [get = std::move(get), set = std::move(set), to]() -> Apply {
        // `get` is called once, when the tween begins; afterwards only `set` runs, so changes made
        // elsewhere to the value are overwritten.
        return [set, from = get(), to](float t) { set(between(from, to, t)); };
    });
}

Tween Move(GameObject& object, Vec2 to, float seconds) {
    return straight(object, WorldPosition, to, seconds);
}

Tween LocalMove(GameObject& object, Vec2 to, float seconds) {
    return straight(object, LocalPosition, to, seconds);
}

Tween LocalMoveBy(GameObject& object, Vec2 offset, float seconds) {
    // The end is relative to the position found at the start, so the same offset appended twice to
    // a sequence moves the object twice as far.
    return follow(object, LocalPosition, seconds,
                  [offset](Vec2 from) { return [=](float t) { return from + offset * t; }; });
}

Tween LocalMoveX(GameObject& object, float to, float seconds) {
    return alongAxis(object, 0, to, seconds);
}

Tween LocalMoveY(GameObject& object, float to, float seconds) {
    return alongAxis(object, 1, to, seconds);
}

Tween Path(GameObject& object, std::vector<Vec2> points, float seconds) {
    return follow(object, WorldPosition, seconds, [points = std::move(points)](Vec2 from) {
        // The spline needs the object's position as its first point, so it is built when the tween
        // begins. It is then kept, and its lengths are not measured again at each step.
        return [spline = Spline(from, points)](float t) { return spline.At(t); };
    });
}

Tween Jump(GameObject& object, Vec2 to, float height, int jumps, float seconds) {
    return jump(object, WorldPosition, to, height, jumps, seconds);
}

Tween LocalJump(GameObject& object, Vec2 to, float height, int jumps, float seconds) {
    return jump(object, LocalPosition, to, height, jumps, seconds);
}

Tween RotateBy(GameObject& object, float degrees, float seconds) {
    return Animate(object, seconds, [&object, degrees]() -> Apply {
        // Adds a share of the turn to the starting angle instead of interpolating between two
        // directions: 720 degrees stands at 360 halfway and makes two full turns.
        return
            [&object, from = object.LocalRotation(), degrees](float t) { object.SetLocalRotation(from + degrees * t); };
    });
}

Tween Scale(GameObject& object, Vec2 to, float seconds) {
    return straight(object, LocalScale, to, seconds);
}

Tween Scale(GameObject& object, float to, float seconds) {
    return Scale(object, {to, to}, seconds);
}

Tween Shake(GameObject& object, float seconds, float strength, int vibrato, float randomness) {
    return shake(object, LocalPosition, seconds, strength, vibrato, randomness);
}

Tween ShakeScale(GameObject& object, float seconds, float strength, int vibrato, float randomness) {
    return shake(object, LocalScale, seconds, strength, vibrato, randomness);
}

Tween PunchScale(GameObject& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    const int count = swingCount(vibrato, seconds);
    std::vector<Vec2> offsets;
    offsets.reserve(static_cast<std::size_t>(count));
    // Offsets shrink and alternate in sign, with the backward ones scaled by `elasticity`. For 4
    // swings and an elasticity of 0.5 the factors are 1, -0.375 and 0.5, and `swing` adds the
    // return to rest. An elasticity of 0 only springs outwards.
    for (int i = 0; i < count - 1; ++i)
        offsets.push_back(punch * (static_cast<float>(count - i) / static_cast<float>(count)) *
                          (i % 2 == 0 ? 1 : -elasticity));
    return swing(object, LocalScale, std::move(offsets), seconds);
}

Tween Tint(Entity& target, Color& color, Color to, float seconds) {
    return Animate(target, seconds, [&color, to]() -> Apply {
        // Writes the whole colour, so it also overwrites an alpha that something else animates
        // meanwhile.
        return [&color, from = color, to](float t) { color = between(from, to, t); };
    });
}

Tween Fade(Entity& target, Color& color, float alpha, float seconds) {
    // Touches alpha alone and leaves the other channels to whoever changes them.
    return Float(
        target, [&color] { return color.a; }, [&color](float value) { color.a = value; }, alpha, seconds);
}

} // namespace Engine::Tweens
