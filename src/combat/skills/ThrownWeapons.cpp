/*
 * Skills that send copies of the caster's worn weapon flying, and are refused when there is none
 * to copy. weaponThrow moves one weapon out and back on a carrier and ends with that sequence.
 * myououRush conjures thirty blades, each with random timing and a sequence of its own; no common
 * end is scheduled, and the blade that leaves mObjects empty finishes the cast.
 */
#include "combat/skills/ExecSkill.hpp"
#include "core/services/Sounds.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Deepcall {
namespace {

constexpr int RushBlades = 30;
constexpr Color WaitingBladeColor{0.5f, 0.5f, 1, 0.4f};

/// From the caster's centre: anywhere in a band behind its back.
Vec2 drawRiseOffset(Facing facing_) {
    // The band is 2 wide across the facing and 1 deep along it. Facing right, it is centred on
    // (-1, 0) from the caster.
    const Vec2 size = facing_.IsVertical() ? Vec2{2, 1} : Vec2{1, 2};
    const Rect band = Rect::Around(facing_.Ahead(-1), size);
    return {Random::Range(band.min.x, band.max.x), Random::Range(band.min.y, band.max.y)};
}

/// Past the caster on the blade's own side, and across its front to the other.
std::vector<Vec2> drawSwoop(Facing facing_, Vec2 center_, Vec2 rise_offset_) {
    const Vec2 across = facing_.IsVertical() ? Vec2{1, 0} : Vec2{0, 1};
    // The signed sideways part of the rise offset: facing right, (-1, 0.8) gives 0.8.
    const float offset = Dot(rise_offset_, across);
    // The sides change places only at the map's very edge, where the coordinate is smaller than the offset.
    const Vec2 side = across * (offset < Dot(center_, across) ? offset : -offset);
    const float length = 1.8f + Random::Range(0.0f, 0.7f);
    return {center_ + side / 2.0f, center_ + facing_.Ahead(1.5f), center_ + facing_.Ahead(length) - side / 5.0f};
}

} // namespace

bool ExecSkill::weaponThrow() {
    constexpr float FlightTime = 1.5f;
    constexpr float FadeTime = 0.5f;
    constexpr float Spin = 3000;

    const Vec2 hand = center();
    GameObject& carrier = spawnCarrier(hand);
    Weapon* weapon = spawnWornWeapon(1.5f, {}, &carrier);
    if (!weapon)
        return false;
    weapon->pDamageWeaponThrow = true;
    SpriteRenderer& sprite = *weapon->pRenderer;
    sprite.pColor.a = 1;
    // Half a picture's width off the carrier's origin, so the turning carrier swings the weapon in
    // a circle instead of spinning it on the spot.
    weapon->Object().SetLocalPosition({sprite.Bounds().Size().x / 2, 0});

    const auto point = [&](float ahead, float aside) { return hand + mFacing.Ahead(ahead) + mFacing.Aside(aside); };
    // The loop ends at the spot of the throw, even if the caster has moved. Everything fits into
    // the 1.5 seconds of flight: the weapon swells and shrinks again during the first second, and
    // the fade fills the last half.
    endWith(sequence()
                .Append(Tweens::Path(carrier, {point(2, 0.2f), point(3.5f, 0), point(1.5f, -0.5f), hand}, FlightTime))
                .Join(Tweens::RotateBy(carrier, Spin, FlightTime))
                .Join(Tweens::Scale(carrier, 1.3f, 0.5f).SetLoops(2, Loop::BackAndForth))
                .Insert(FlightTime - FadeTime, Tweens::Fade(sprite, 0, FadeTime))
                .AppendCallback([this] { standStill(); }));
    Sounds::Play(Sound::SkillWeaponThrow);
    return true;
}

bool ExecSkill::myououRush() {
    for (int i = 0; i < RushBlades; ++i)
        if (!conjureRushBlade())
            return false;
    Sounds::Play(Sound::SkillMyououRush);
    Show::On(Effect::MyououCast, pCreature->Object());
    return true;
}

bool ExecSkill::conjureRushBlade() {
    constexpr float GatherTime = 0.6f;

    const Ref<Weapon> weapon = spawnWornWeapon(0.6f, center() + mFacing.Ahead(-0.5f));
    if (!weapon)
        return false;
    GameObject& blade = weapon->Object();
    blade.SetLocalRotation(mFacing.Turn());
    weapon->pRenderer->pColor = WaitingBladeColor;
    Show::On(Effect::MyououFall, blade);

    const Vec2 riseOffset = drawRiseOffset(mFacing);
    const std::vector<Vec2> swoop = drawSwoop(mFacing, center(), riseOffset);
    const float riseTime = Random::Range(0.1f, GatherTime);
    // At least GatherTime, which riseTime does not exceed, so the hovering interval below cannot
    // be negative.
    const float departure = GatherTime + Random::Range(0.0f, 1.5f);
    const float flightTime = Random::Range(0.2f, 0.4f);
    // The weapon's active window matches the swoop: leaving at 1.1 with a flight of 0.3 gives 1.1
    // to 1.4. The start of the sequence must keep the same timing.
    weapon->pExpireStart = departure;
    weapon->pExpire = departure + flightTime;

    // Rise, hover, swoop, then a second's rest before removal. The fade is delayed by half the
    // flight, so it ends together with the path. The slowest blade is gone after 2.1 + 0.4 + 1 =
    // 3.5 seconds.
    sequence()
        .Append(Tweens::Move(blade, center() + riseOffset, riseTime))
        .AppendInterval(departure - riseTime)
        .AppendCallback([weapon] { weapon->pRenderer->pColor = Colors::White; })
        .Append(Tweens::Path(blade, swoop, flightTime).SetEase(Ease::InQuint))
        .Join(Tweens::Fade(*weapon->pRenderer, 0, flightTime / 2).SetEase(Ease::InQuint).SetDelay(flightTime / 2))
        .AppendInterval(1)
        .AppendCallback([this, &blade] {
            blade.Destroy();
            // Anything else left in mObjects would keep the cast from ending here.
            std::erase(mObjects, &blade);
            mExit = mObjects.empty();
        });
    return true;
}

} // namespace Deepcall
