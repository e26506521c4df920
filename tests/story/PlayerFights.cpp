#include "story/Player.hpp"

#include "core/services/AppUtility.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Time.hpp"
#include "story/Looking.hpp"

namespace Deepcall::Testing {
namespace {

/// A monster that is after the party is turned on from this near.
constexpr float AlarmDist = 2.5f;
constexpr float LongestFight = 600;
constexpr float LongestRest = 600;
// Degrees of health.
constexpr float Desperate = 0.4f;
constexpr float FitForSmallFry = 0.7f;
constexpr float Plenty = 2.5f;
/// The part of the body's width with which a blow is sure to land.
constexpr Vec2 BladeSize{0.4f, 0.4f};
/// The walk aims this much better than a blow needs, as it never ends exactly on a point.
constexpr float WalkMargin = 0.15f;

const std::vector<Ref<Enemy>>& monsters() {
    return Game::Director().pEnemies->GetEnemyList();
}

/// The leader's HP as a share of its bare maximum, which a lucky find can take far above 1.
float health() {
    const Hero& leader = Game::Leader();
    if (leader.pStar || leader.pStatus->pHp == leader.pStatus->pMaxHp)
        return Plenty;
    return static_cast<float>(leader.pStatus->pHp) / static_cast<float>(leader.pStatusBase->pMaxHp);
}

/// Which way to face from that place to hit the monster.
std::optional<Vec2> aimAt(const Enemy& foe, Vec2 place, float margin = 0) {
    const Rect bounds = foe.GetActiveCollider()->Bounds();
    const Rect body{bounds.min + margin, bounds.max - margin};
    const Vec2 reach = (Game::Leader().GetBodySize() - BladeSize) / 2.0f + Game::Leader().GetWeaponDist();
    return FindFacing([&](Vec2 facing) {
        const Rect swing = Rect::Around(place, BladeSize).Union(Rect::Around(place + facing * reach, BladeSize));
        return Dot(facing, body.Center() - place) >= 0 && swing.Overlaps(body);
    });
}

/// At whichever monster is in reach, the weakest first.
std::optional<Vec2> aimAtAny() {
    std::optional<Vec2> best;
    std::int64_t leastHp = 0;
    for (const Enemy* foe : monsters()) {
        if (!foe->IsAlive() || (best && foe->pStatus->pHp >= leastHp))
            continue;
        if (const auto facing = aimAt(*foe, Game::Leader().GetCenterPos())) {
            best = facing;
            leastHp = foe->pStatus->pHp;
        }
    }
    return best;
}

} // namespace

void Player::Hunt() {
    const auto isPrey = [this](const Enemy& foe) {
        return foe.IsAlive() && !foe.HasKey() && std::ranges::count(mIgnored, &foe) == 0;
    };
    while (const Ref<Enemy> prey = FindNearest(monsters(), isPrey)) {
        fight(*prey);
        defend();
        Collect();
        Rummage();
        restUntil(FitForSmallFry);
    }
    Collect();
    Rummage();
}

void Player::KillKeyCarriers() {
    const auto hasKey = [](const Enemy& foe) { return foe.IsAlive() && foe.HasKey(); };
    for (Rest(); const Ref<Enemy> carrier = FindNearest(monsters(), hasKey); Rest()) {
        if (std::ranges::count(mIgnored, carrier.Get()) > 0)
            giveUp("reach a key carrier");
        fight(*carrier);
        if (Director().pEnemies->IsAllKeyDead())
            return;
    }
}

void Player::Rest() {
    restUntil(Plenty);
}

void Player::restUntil(float share) {
    regainControl();
    for (const double end = Time::Now() + LongestRest; health() < share && Time::Now() < end; defend())
        Step();
}

Enemy* Player::findAttacker() const {
    return FindNearest(monsters(), [this](const Enemy& foe) {
        return foe.HasLockedTarget() && foe.IsAlive() && DistanceTo(foe) < AlarmDist &&
               std::ranges::count(mIgnored, &foe) == 0;
    });
}

void Player::defend() {
    for (regainControl(); Enemy* attacker = findAttacker(); regainControl())
        fight(*attacker);
}

/// Until the monster is dead, out of reach or left behind.
void Player::fight(Enemy& foe) {
    const Ref<Enemy> held = &foe;
    const double end = Time::Now() + LongestFight;
    for (regainControl(); held && foe.IsAlive(); regainControl()) {
        if (Time::Now() > end)
            giveUp("beat the " + std::string(Master::Enemy::Names[foe.GetType()]));
        if (health() < Desperate && saveSkin())
            return;
        if (const auto facing = aimAtAny()) {
            turn(*facing);
            if (!fireSkill())
                Step();
            continue;
        }
        Enemy* attacker = findAttacker();
        if (const Ref<Enemy> next = attacker ? attacker : &foe; !closeIn(*next)) {
            mIgnored.emplace_back(next.Get());
            if (next == held)
                return;
        }
    }
}

/// False when there is no way to it.
bool Player::closeIn(Enemy& foe) {
    const Ref<Enemy> held = &foe;
    const Vec2 seenAt = foe.GetCenterPos();
    const Enemy* attacker = findAttacker();
    const auto hasChanged = [&] {
        constexpr float StrayShare = 0.25f;
        return !held || !foe.IsAlive() || Distance(foe.GetCenterPos(), seenAt) > StrayShare * DistanceTo(foe) ||
               findAttacker() != attacker || aimAtAny();
    };
    const Walked walked =
        Walk({seenAt, [&](Vec2 place) { return aimAt(foe, place, WalkMargin).has_value(); }}, hasChanged);
    if (walked == Walked::Arrived)
        Step();
    return walked != Walked::Unreachable;
}

/// Takes a cure, or else runs to where it came in and rests there. False when it has to fight on.
bool Player::saveSkin() {
    constexpr float SafeDist = 10;
    for (const Resource cure : {Resource::HealPotionII, Resource::HealPotion, Resource::Moss}) {
        if (CountOf(cure) > 0) {
            Use(cure);
            return false;
        }
    }
    if (Distance(Leader().GetCenterPos(), mRefuge) < SafeDist)
        return false;
    Walk({mRefuge, [this](Vec2 place) { return Distance(place, mRefuge) < AlarmDist; }}, {});
    restUntil(FitForSmallFry);
    return true;
}

} // namespace Deepcall::Testing
