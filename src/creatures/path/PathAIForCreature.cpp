/*
 * Steers a creature by moving a separate port object, which the path search takes as its goal.
 * Both target setters go through aim(), which places the port and settles at once if the creature
 * already stands on it; otherwise setOut() starts a search. UpdateLogic() and OnTargetReached()
 * place the port again, so a moving target leads to new searches. Completion means standing on the
 * port as it is now, not merely reaching the end of an old path.
 */
#include "creatures/path/PathAIForCreature.hpp"

#include "core/DirectorMain.hpp"
#include "core/debug/Gizmos.hpp"
#include "core/services/AppUtility.hpp"
#include "creatures/Creature.hpp"
#include "creatures/path/Approach.hpp"
#include "engine/scene/Time.hpp"

namespace Deepcall {
namespace {

using Defines::Direction;

constexpr float Reach = 0.01f;
/// A follower this near to the body ahead is content.
constexpr float FollowSlack = 0.1f;
/// A side is kept while its port is this near.
constexpr float KeepSideDist = 1.5f;
/// A hero who keeps a wider gap than this fights at range.
constexpr float MeleeGap = 1.5f;

bool touches(const Creature& follower_, const Creature& target_) {
    // Only the target's size counts: a body of 2 by 1 allows the centres to be 1.1 apart across
    // and 0.6 apart up or down.
    const Vec2 apart = follower_.GetCenterPos() - target_.GetCenterPos();
    const Vec2 limit = target_.GetBodySize() / 2.0f + FollowSlack;
    return std::abs(apart.x) <= limit.x && std::abs(apart.y) <= limit.y;
}

} // namespace

void PathAIForCreature::InitComponent() {
    mCreature = Object().Get<Creature>();
    // The port is a sibling, not a child, or it would move along with the creature that walks to
    // it. For the same reason OnDestroy() has to remove it explicitly.
    mPort = &GameObject::Create("port", Object().Parent());
    mPort->SetPosition(Object().Position());
    Object().GetOrAdd<DestinationFollower>().pTarget = mPort;
}

void PathAIForCreature::OnDestroy() {
    if (mPort)
        mPort->Destroy();
}

void PathAIForCreature::Update() {
    // While the creature is immobile or the game is paused, the mover is not advanced, but its
    // path and flags stay as they are.
    if (pCanMove && !mCreature->IsImmobile() && !DirectorMain::Instance().isPause())
        PathMover::Update();
}

void PathAIForCreature::SetTargetPosition(Vec2 pos_) {
    // Has to be stored before aim(), which places the port from it when there is no target
    // creature.
    mTargetPosition = pos_;
    if (aim(nullptr, 0, false))
        setOut();
}

void PathAIForCreature::SetTargetPort(Creature* target_, float dist_, bool followMode_) {
    // The target is tested after aim(), because aim() drops one that is dead or destroyed. In that
    // case no walk starts.
    if (aim(target_, dist_, followMode_) && mTargetCreature)
        setOut();
}

/// Answers whether there is a way to go.
bool PathAIForCreature::aim(Creature* target_, float dist_, bool followMode_) {
    mTargetCreature = target_;
    mTargetDist = dist_;
    mFollowMode = followMode_;
    mCompleted = false;
    calcTargetPort();
    if (isWithinReach()) {
        // Already in place, so the creature keeps the way it faces.
        mDirection = mCreature->GetDirection();
        complete();
    }
    return !mCompleted;
}

void PathAIForCreature::setOut() {
    mCompleted = false;
    // Arrival switched `pCanMove` off, so it has to come on again for the new path.
    pCanSearch = pCanMove = true;
    SearchPath();
}

void PathAIForCreature::complete() {
    pCanMove = false;
    mCompleted = true;
}

bool PathAIForCreature::isWithinReach() const {
    return Distance(Object().Position(), GetPortPosition()) <= Reach;
}

void PathAIForCreature::OnTargetReached() {
    // The target may have moved since the path was searched. If the port is no longer within
    // reach, a new search follows instead of completion.
    calcTargetPort();
    if (!isWithinReach())
        return SearchPath();
    if (mTargetCreature)
        mDirection = AppUtility::VectorToDirection(mTargetCreature->GetFootPos() - Object().Position());
    complete();
}

Direction PathAIForCreature::UpdateLogic() {
    calcTargetPort();
    if (mCompleted) {
        // An arrived creature rests until its port shifts by more than 0.01, then sets out again
        // within this same call.
        if (isWithinReach())
            return mDirection;
        setOut();
    }
    return mDirection = AppUtility::VectorToDirection(NextStep(Time::Delta()).direction);
}

void PathAIForCreature::calcTargetPort() {
    if (mTargetCreature && (!mTargetCreature->IsAlive() || mTargetCreature->IsDestroyed()))
        mTargetCreature = nullptr;
    // A follower that already touches its target leaves the port where it was, so small moves of
    // the target do not stir it.
    if (!mTargetCreature)
        mPort->SetPosition(mTargetPosition);
    else if (mCreature->IsAlive() && !(mFollowMode && touches(*mCreature, *mTargetCreature)))
        choosePort();
}

void PathAIForCreature::choosePort() {
    Approach approach(*mCreature, *mTargetCreature, mTargetDist);
    const bool fightingHero = mCreature->IsHero() && !mFollowMode;
    if (fightingHero)
        approach.PullPortsClearOfWalls();
    mPorts = approach.GetPorts();

    if (fightingHero && mTargetDist > MeleeGap) {
        const std::optional<Direction> side = approach.GetLeastCrowdedSide();
        // Walled in on every side, it stays where it is.
        return side ? takeSide(*side) : mPort->SetPosition(mCreature->GetFootPos());
    }
    // The old side is kept up to a distance of 1.5, even if another is nearer, which stops flicker
    // between two similar sides. `None` has no slot in `PerSide`, so it must be ruled out before
    // the distance is read. Monsters that are not following take the nearest side each time.
    const bool keepsSide =
        (mFollowMode || fightingHero) && mConnDir != Direction::None && approach.GetDistance(mConnDir) <= KeepSideDist;
    takeSide(keepsSide ? mConnDir : approach.GetNearestSide());
}

void PathAIForCreature::takeSide(Direction side_) {
    mConnDir = side_;
    mPort->SetPosition(mPorts[side_]);
}

std::vector<AppUtility::Gizmo> PathAIForCreature::DrawGizmo() const {
    constexpr float Radius = 0.1f;
    constexpr Color Chosen{1, 0, 0};
    std::vector<AppUtility::Gizmo> circles;
    // `mPorts` changes only when a port is chosen beside a creature, so on a walk to a point these
    // are still the ports of the last target.
    circles.reserve(Sides.size());
    for (const Vec2& port : mPorts.values)
        circles.push_back(AppUtility::GizmoCircle(port, Radius, port == GetPortPosition() ? Chosen : Colors::White));
    return circles;
}

} // namespace Deepcall
