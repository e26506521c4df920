/*
 * Finds a creature's target, holds on to it and measures the way to it. SearchOptimalTarget keeps
 * the locked target while it lives and is near enough, and otherwise chooses the nearest candidate
 * and stores it in mLockedTarget. The remaining methods read that pointer to turn towards the
 * target, find the side to approach and judge whether an attack would reach. They check
 * TargetIsAlive first and fall back to false, zero or doing nothing.
 */
#include "creatures/Creature.hpp"

#include "core/DirectorMain.hpp"
#include "core/Layers.hpp"
#include "core/services/AppUtility.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/enemies/Enemy.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "creatures/path/Ports.hpp"
#include "engine/physics/Physics.hpp"

namespace Deepcall {
namespace {

constexpr float FeetInLine = 0.05f;
constexpr float CentersInLine = 0.2f;

/// The nearest of the creatures offered to it; the first wins a tie.
class Nearest {
public:
    explicit Nearest(Vec2 from_) : mFrom(from_) {}

    void OfferIf(Creature& candidate_, auto qualifies_) {
        const Vec2 way = candidate_.GetCenterPos() - mFrom;
        const float dist = Length(way);
        // The distance is compared first, so the costlier test, which may cast a ray, runs just
        // for a candidate that would win.
        if ((!mBest || dist < mBestDist) && qualifies_(way, dist)) {
            mBest = &candidate_;
            mBestDist = dist;
        }
    }

    Creature* Get() const { return mBest; }

private:
    Vec2 mFrom;
    Creature* mBest = nullptr;
    float mBestDist = 0;
};

bool sees(const Creature& creature_, Vec2 way_, float dist_) {
    const Vec2 facing = AppUtility::GetDirectionVector(creature_.GetDirection());
    // The dot product is the distance times the cosine of the angle off the facing, so no arc
    // cosine is needed. pSearchAngle counts to either side: 60 gives a cone of 120 degrees, and a
    // target 2 away needs a dot product of at least 1.
    if (dist_ > creature_.pSearchDist || Dot(way_, facing) < dist_ * std::cos(Radians(creature_.pSearchAngle)))
        return false;
    const auto wall = Physics::RayCast(creature_.GetCenterPos(), way_, creature_.pSearchDist, Mask::Wall);
    // The ray runs the full search distance and may strike a wall behind the target, which hides
    // nothing.
    return !wall || wall.distance >= dist_;
}

bool inLine(Vec2 a_, Vec2 b_, float tolerance_) {
    return std::abs(a_.x - b_.x) <= tolerance_ || std::abs(a_.y - b_.y) <= tolerance_;
}

Vec2 nearestTo(Vec2 point_, const std::array<Vec2, 4>& candidates_) {
    return std::ranges::min(candidates_, {}, [point_](Vec2 candidate) { return Distance(point_, candidate); });
}

} // namespace

// A creature that is neither enemy nor hero gets an empty list. The dead are removed, so callers
// needn't test for them.
std::vector<Creature*> Creature::GetOpponents() const {
    const DirectorMain& director = DirectorMain::Instance();
    std::vector<Creature*> opponents;
    if (IsEnemy())
        std::ranges::copy(director.pParty->GetHeroList(), std::back_inserter(opponents));
    else if (IsHero())
        std::ranges::copy(director.pEnemies->GetEnemyList(), std::back_inserter(opponents));
    std::erase_if(opponents, [](const Creature* opponent) { return !opponent->IsAlive(); });
    return opponents;
}

bool Creature::TargetIsAlive() const {
    return mLockedTarget && mLockedTarget->IsAlive() && !mLockedTarget->IsDestroyed();
}

void Creature::dropLostTarget() {
    // Distance runs from centre to centre, and a target at exactly pOutsightDist is lost.
    if (!TargetIsAlive() || Distance(GetCenterPos(), mLockedTarget->GetCenterPos()) >= pOutsightDist)
        mLockedTarget = nullptr;
}

Creature* Creature::SearchOptimalTarget() {
    dropLostTarget();
    if (mLockedTarget)
        return mLockedTarget;

    const std::vector<Creature*> opponents = GetOpponents();
    // The three rounds of offers compete by distance alone. None has priority: an opponent in view
    // at 2 beats one within pForceDist at 3.
    Nearest nearest(GetCenterPos());
    // Within pForceDist neither facing nor walls matter.
    for (Creature* opponent : opponents)
        nearest.OfferIf(*opponent, [this](Vec2, float dist) { return dist <= pForceDist; });
    if (IsHero()) {
        // Heroes share targets, even ones they can't see themselves. This hero is in the list too
        // but adds nothing, as its own target is null by now. The strict limit matches
        // dropLostTarget, so a target taken over here isn't already out of range.
        for (const Hero* mate : DirectorMain::Instance().pParty->GetHeroList()) {
            if (mate->IsAlive() && mate->TargetIsAlive())
                nearest.OfferIf(*mate->GetLockedTarget(), [this](Vec2, float dist) { return dist < pOutsightDist; });
        }
    }
    for (Creature* opponent : opponents)
        nearest.OfferIf(*opponent, [this](Vec2 way, float dist) { return sees(*this, way, dist); });
    // Stores null when nobody qualified, so the next call searches again.
    return mLockedTarget = nearest.Get();
}

void Creature::FaceTarget() {
    if (TargetIsAlive())
        ChangeDirection(AppUtility::VectorToDirection(mLockedTarget->GetCenterPos() - GetCenterPos()));
}

Vec2 Creature::GetVirtualPortPos() const {
    // The fallback is the point (0, 0), which is also a valid position, so callers must know that
    // both creatures live.
    if (!IsAlive() || !TargetIsAlive())
        return {};
    const Ports ports = PortsAround(mLockedTarget->GetCenterPos(), mLockedTarget->GetBodySize(), GetBodySize(), 0);
    return nearestTo(GetCenterPos(), ports.values);
}

float Creature::GetVirtualPortDist() const {
    if (!IsAlive() || !TargetIsAlive())
        return 0;
    const Vec2 port = GetVirtualPortPos() - GetCenterPos();
    const Vec2 half = GetBodySize() / 2.0f;
    // Measures from the port to the nearest middle of this body's own sides. With a body of 1 by 1
    // and a port 2 to the right, that side's middle is at 0.5 and the result is 1.5.
    return Distance(port, nearestTo(port, {{{0, half.y}, {0, -half.y}, {-half.x, 0}, {half.x, 0}}}));
}

bool Creature::TargetIsWithinGap(float gap_) const {
    if (!TargetIsAlive())
        return false;
    const Vec2 apart = mLockedTarget->GetCenterPos() - GetCenterPos();
    // Half of both sizes together is the centre distance at which the bodies touch. Bodies 1 wide
    // with centres 1.3 apart have a gap of 0.3; overlap makes it negative. Both axes must be
    // within the limit.
    const Vec2 touching = (mLockedTarget->GetBodySize() + GetBodySize()) / 2.0f;
    return std::abs(apart.x) - touching.x <= gap_ && std::abs(apart.y) - touching.y <= gap_;
}

bool Creature::TargetAngleIsRight() const {
    // Sharing a row or a column is enough; distance plays no part.
    return TargetIsAlive() && inLine(GetFootPos(), mLockedTarget->GetFootPos(), FeetInLine);
}

bool Creature::TargetIsRightAngleAndDist(float dist_) const {
    // The target test has to come first, because GetVirtualPortDist returns 0 without a target,
    // which would pass as near.
    return TargetIsAlive() && inLine(GetCenterPos(), mLockedTarget->GetCenterPos(), CentersInLine) &&
           GetVirtualPortDist() <= dist_;
}

} // namespace Deepcall
