/*
 * Spells that act on a spot in front of the caster or on its target. Each settles its points when
 * the cast begins, shows an effect, and leaves the later blows to timed callbacks, so a target
 * that walks away is not followed. The end is scheduled separately with endWith or endAfter, and
 * has to come after the last blow.
 */
#include "combat/Blows.hpp"
#include "combat/particles/StormParticles.hpp"
#include "combat/skills/ExecSkill.hpp"
#include "core/services/Sounds.hpp"

namespace Deepcall {

bool ExecSkill::summonFlame() {
    constexpr int Flames = 20;
    constexpr float FlameLife = 2;

    const Vec2 point = targetPoint(5, 1.6f);
    Show::At(Effect::SummonFlameCircle, point);
    Show::At(Effect::SummonFlameSmoke, point);
    Tween flames = sequence().AppendInterval(1);
    // Flame i appears 1 + 0.1 * (i + 1) seconds into the cast: the first at 1.1, the twentieth at
    // 3.0, which is also where the sequence ends the cast.
    for (int i = 0; i < Flames; ++i) {
        flames.AppendInterval(0.1f).AppendCallback([this, point] {
            if (Weapon* flame = spawnBox("SummonFlame", {fireMultiplier(0.6f)}, Blows::Scatter(point, 1)))
                flame->Object().DestroyAfter(FlameLife);
        });
    }
    endWith(flames);
    Sounds::Play(Sound::SkillSummonFlame);
    return true;
}

/// The effect's particles strike by themselves.
bool ExecSkill::storm(Effect effect_, Sound sound_, Vec2 point_, float seconds_) {
    Sounds::Play(sound_);
    const GameObject* effect = Show::At(effect_, point_);
    // Without an effect or its particles just the handing over of the caster is skipped; the cast
    // still lasts its seconds.
    if (StormParticle* particles = effect ? effect->Get<StormParticle>() : nullptr)
        particles->pCreature = pCreature;
    endAfter(seconds_);
    return true;
}

bool ExecSkill::explosion() {
    const Vec2 point = targetPoint(5, 2.5f);
    Sounds::Play(Sound::SkillExplosion);
    Show::At(Effect::Explosion, point);
    // The blow waits 1.8 seconds for the effect to build up, which leaves its box 0.4 seconds
    // before the cast ends.
    after(1.8f, [this, point] {
        spawnBox("EmptyCircle50", {4.5f}, point);
        Show::Shake(0.2f, 0.1f);
    });
    endAfter(2.2f);
    return true;
}

bool ExecSkill::meteor() {
    constexpr int Meteors = 10;
    constexpr float Gap = 0.5f;
    constexpr float FallTime = 1.6f;
    constexpr float BurnTime = 5;

    const Vec2 target = targetPoint(6, 2.5f);
    for (int i = 0; i < Meteors; ++i) {
        const Vec2 point = Blows::Scatter(target, 3);
        // Meteor 0 starts at 0 and lands at 1.6 seconds; the last one, i = 9, starts at 4.5 and
        // lands at 6.1.
        const float start = static_cast<float>(i) * Gap;
        after(start, [point] {
            Sounds::Play(Sound::SkillMeteor);
            Show::At(Effect::Meteor, point);
        });
        after(start + FallTime, [this, point] {
            // Two boxes share each landing: a heavy one for the impact, and a weaker one with up
            // to 14 hits for the burning ground. fireMultiplier is asked at the landing, not when
            // the cast begins.
            spawnBox("EmptyCircle30", {.multiplier = fireMultiplier(3), .expire = BurnTime}, point);
            spawnBox("EmptyCircle30", {.multiplier = fireMultiplier(1.2f), .hits = 14, .expire = BurnTime}, point);
            Show::Shake(0.2f, 0.1f);
        });
    }
    endAfter(40);
    return true;
}

bool ExecSkill::tornado() {
    constexpr float Stride = 0.25f;

    const Vec2 start = targetPoint(6, 1.5f);
    GameObject& carrier = spawnCarrier(start);
    // The box sits at the carrier's own origin, so moving the carrier moves box and effect
    // together.
    if (!spawnBox("EmptyTornado", {.multiplier = 1.3f, .hits = 10, .hitWait = 0.5f}, {}, &carrier))
        return false;
    Sounds::Play(Sound::SkillTornado);
    Show::On(Effect::Tornado, carrier);

    std::vector<Vec2> path;
    // path.size() counts the points pushed so far, so each point lies 0.25 further ahead: 0.25,
    // 0.5, 0.75, 1, 1.25, swaying by 0, 0.25, 0, -0.25, 0. The tornado stands for a second, then
    // weaves along them for five.
    for (const float sway : {0.0f, Stride, 0.0f, -Stride, 0.0f})
        path.push_back(start + mFacing.Ahead(Stride * static_cast<float>(path.size() + 1)) + mFacing.Aside(sway));
    endWith(sequence().AppendInterval(1).Append(Tweens::Path(carrier, path, 5)));
    return true;
}

bool ExecSkill::phoenixWind() {
    constexpr float WindUp = 0.55f;
    constexpr float FlightTime = 3;

    const Vec2 from = center() + mFacing.Ahead(1.5f);
    const Vec2 to = from + mFacing.Ahead(4);
    after(WindUp, [this, from, to] {
        Sounds::Play(Sound::SkillAirElemental);
        // Effect and box fly on separate sequences with the same ends and time, so they stay
        // together, and either can be missing without stopping the other.
        if (GameObject* effect = Show::At(Effect::PhoenixWind, from))
            sequence().Append(Tweens::Move(*effect, to, FlightTime));
        if (Weapon* box = spawnBox("EmptyCircle30", {.multiplier = 1.5f, .hits = 5}, from)) {
            sequence().Append(Tweens::Move(box->Object(), to, FlightTime));
            box->Object().DestroyAfter(FlightTime);
        }
    });
    endAfter(WindUp + FlightTime + 2);
    return true;
}

} // namespace Deepcall
