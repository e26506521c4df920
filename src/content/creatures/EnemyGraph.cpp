/*
 * Assembles the behaviour tree of a monster from its row. After the cool time it looks for a
 * target; with one it tries its specials in order, then an ordinary blow, and without one it may
 * stroll. The selectors express priority, so a step that fails hands over to the next. Pauses
 * between specials and strolls are kept in the creature's general cool times, and the nodes reach
 * the enemy by reference.
 */
#include "content/creatures/Graphs.hpp"

#include "creatures/actions/Attacks.hpp"
#include "creatures/actions/JumpMoveToTarget.hpp"
#include "engine/base/Random.hpp"
#include "engine/behaviour/Nodes.hpp"

namespace Deepcall {
namespace {

using namespace Behaviour;
using namespace CreatureActions;
using Gait = EnemyKind::Gait;

/// Wide enough for a slime to show over the head of the hero below it, and within the shortest weapon's reach.
constexpr float BlowGap = 0.3f;
// Larger than BlowGap, so a monster that has stopped at 0.3 is still in reach after a small shift
// of either body.
constexpr float BlowReach = 0.4f;
constexpr float ApproachSeconds = 1.5f;
constexpr float GlanceSeconds = 0.15f;
constexpr int MaxSummons = 3;
/// The share of its range from which a straight attack is lined up.
constexpr float LineUpShare = 0.6f;

/// One of the creature's general cool times.
struct Timer {
    // A pair of member functions, one to test a cool time and one to add to it, so that paced()
    // can work with whichever timer it is given.
    bool (Creature::*isRunning)() const;
    void (Creature::*add)(float);
};

// Matched by index to the specials of a kind, so this needs as many timers as EnemyKind::specials
// has slots.
constexpr std::array SpecialTimers{Timer{&Creature::InExtCoolTime1, &Creature::AddExtCoolTime1},
                                   Timer{&Creature::InExtCoolTime2, &Creature::AddExtCoolTime2}};
constexpr Timer StrollTimer{&Creature::InExtCoolTime3, &Creature::AddExtCoolTime3};

// Both tests must pass: the distance that the enemy reports and the gap to the target.
bool isNear(const Enemy& enemy_, float range_) {
    return enemy_.GetVirtualPortDist() <= range_ && enemy_.TargetIsWithinGap(range_);
}

/// Runs the deed when the timer is out, and winds the timer up if the deed succeeds.
BehaviourGraph paced(Enemy& enemy_, Timer timer_, float least_, float most_, BehaviourGraph deed_) {
    // The pause is drawn anew after each success. A deed that fails leaves the timer alone and can
    // be tried again at once.
    return Sequence(Condition([&enemy_, timer_] { return !(enemy_.*timer_.isRunning)(); }), std::move(deed_),
                    Do([=, &enemy_] { (enemy_.*timer_.add)(Random::Range(least_, most_)); }));
}

/// Fails for a monster that cannot move.
BehaviourGraph approach(Enemy& enemy_, Gait gait_, float widest_gap_) {
    const auto prepare = [=, &enemy_] {
        // Keeps the present distance if that lies between BlowGap and the widest gap. For an arrow
        // the widest is 4 * 0.6 = 2.4: from 5 away it closes to 2.4, from 1.5 it stays at 1.5 and
        // just lines up. The widest gap wins if it is below BlowGap.
        enemy_.SetMoveToTargetDist(std::min(std::max(enemy_.GetVirtualPortDist(), BlowGap), widest_gap_));
        enemy_.SetMoveTimeout(ApproachSeconds);
        return gait_ != Gait::Rooted;
    };
    return Sequence(Condition(prepare), gait_ == Gait::Hops ? Task<JumpMoveToTarget>() : Task<MoveToTarget>());
}

// A special fired in line may walk into place first. The others just test the distance and fail
// when too far, which leaves the approach to the ordinary blow.
BehaviourGraph getInRange(Enemy& enemy_, Gait gait_, const Special& special_) {
    const float range = special_.range;
    if (special_.aim == Special::Aim::InLine)
        return Selector(
            Condition([&enemy_, range] { return enemy_.TargetIsRightAngleAndDist(range) && isNear(enemy_, range); }),
            approach(enemy_, gait_, range * LineUpShare));
    return Condition([&enemy_, range, summons = special_.aim == Special::Aim::Summons] {
        return isNear(enemy_, range) && (!summons || enemy_.GetSummonNum() < MaxSummons);
    });
}

BehaviourGraph inBlowReach(Enemy& enemy_) {
    return Condition([&enemy_] { return isNear(enemy_, BlowReach); });
}

// A kind without a hit value merely pauses. After a wind-up the reach is tested again, so a hero
// who has stepped back in the meantime is not struck.
BehaviourGraph blow(Enemy& enemy_, const EnemyKind& kind_) {
    if (Master::Enemy::HitInc[kind_.kind] <= 0)
        return Wait(GlanceSeconds);
    if (kind_.windUp <= 0)
        return Task<BlowAttack>();
    return Sequence(Do([&enemy_] { enemy_.FaceTarget(); }), Wait(kind_.windUp), inBlowReach(enemy_),
                    Task<BlowAttack>());
}

BehaviourGraph fight(Enemy& enemy_, const EnemyKind& kind_) {
    Graphs options;
    for (std::size_t i = 0; i < kind_.specials.size(); ++i) {
        // An unused slot has a null task and is skipped.
        if (const Special& special = kind_.specials[i]; special.task)
            options.push_back(paced(enemy_, SpecialTimers[i], special.leastPause, special.mostPause,
                                    Sequence(getInRange(enemy_, kind_.gait, special), special.task())));
    }
    options.push_back(
        Sequence(Selector(inBlowReach(enemy_), approach(enemy_, kind_.gait, BlowGap)), blow(enemy_, kind_)));
    // Ends the choice with a success, so a monster that has a target does not fall through to
    // strolling.
    options.push_back(Wait(0));
    return Sequence(Task<SearchTarget>(), Selector(std::move(options)));
}

} // namespace

BehaviourGraph EnemyGraph(Enemy& enemy_, const EnemyKind& kind_) {
    Graphs options = ListOf(fight(enemy_, kind_));
    if (kind_.gait != Gait::Rooted)
        options.push_back(paced(enemy_, StrollTimer, 1, 2, Task<RandomWalk>()));
    // The last resort when there is no target and no stroll is due, so the tree does not run
    // through without a pause.
    options.push_back(Wait(GlanceSeconds));
    return Sequence(Task<WaitCoolTime>(), Selector(std::move(options)));
}

} // namespace Deepcall
