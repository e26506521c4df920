#include "content/creatures/Graphs.hpp"

#include "creatures/actions/Attacks.hpp"
#include "creatures/actions/Moves.hpp"
#include "creatures/heroes/Hero.hpp"
#include "engine/behaviour/Nodes.hpp"

namespace Deepcall {
namespace {

using namespace Behaviour;
using namespace CreatureActions;
using AIType = Hero::HeroAIType;

constexpr float ApproachSeconds = 1;
constexpr float HesitationSeconds = 0.3f;

/// A fighter or an archer with no better idea attacks: against a distant boss no weight would ever send it forward.
AIType choose(const Hero& hero_) {
    const bool livesByWeapon =
        hero_.GetJob() == Master::Hero::Job::Fighter || hero_.GetJob() == Master::Hero::Job::Archer;
    const AIType choice = hero_.SelectAI();
    return choice == AIType::None && livesByWeapon && hero_.CanWeaponAttack() ? AIType::WeaponAttack : choice;
}

BehaviourGraph choiceIs(const Hero& hero_, bool (*test_)(AIType)) {
    return Condition([&hero_, test_] { return test_(hero_.GetUseSkillType()); });
}

/// Walks to the gap that it has set, unless it is placed well already. The range is not tested again after the walk:
/// the gap equals the reach, so rounding could fail it for good.
BehaviourGraph getInRange(Hero& hero_, bool (*is_placed_)(const Hero&)) {
    const auto inRange = [&hero_, is_placed_] {
        return is_placed_(hero_) && hero_.TargetIsWithinGap(hero_.GetMoveToTargetDist());
    };
    return Selector(Condition(inRange), Task<MoveToTargetFast>());
}

BehaviourGraph swing(Hero& hero_) {
    return Sequence(choiceIs(hero_, Hero::IsWeaponSkill), Do([&hero_] { hero_.SetWeaponDistToMove(); }),
                    getInRange(hero_, [](const Hero& hero) { return hero.TargetIsRightAngleAndWeaponDist(); }),
                    Task<WeaponAttack>());
}

bool isPlacedForSkill(const Hero& hero_) {
    const AIType skill = hero_.GetUseSkillType();
    return Hero::IsNeedRightMove(skill) ? hero_.TargetIsRightAngleAndSkillDist(skill)
                                        : hero_.TargetIsInSkillDist(skill);
}

BehaviourGraph castAtTarget(Hero& hero_) {
    return Sequence(choiceIs(hero_, Hero::IsNeedMoveSkill),
                    Do([&hero_] { hero_.SetSkillDistToMove(hero_.GetUseSkillType()); }),
                    getInRange(hero_, isPlacedForSkill), Task<UseSkill>());
}

BehaviourGraph tendParty(Hero& hero_) {
    return Sequence(Do([&hero_] { hero_.SetUseSkillType(hero_.SelectAIWithIdle()); }), Task<UseSkill>());
}

BehaviourGraph fight(Hero& hero_) {
    const auto decide = [&hero_] {
        hero_.SetUseSkillType(choose(hero_));
        hero_.SetMoveTimeout(ApproachSeconds);
    };
    const auto idle = [](AIType choice) { return choice == AIType::None || choice == AIType::Wait; };
    // An approach that has run out of time falls through to the end, and is thought over without a pause.
    return Sequence(Task<SearchTarget>(), Do(decide),
                    Selector(swing(hero_), castAtTarget(hero_),
                             Sequence(choiceIs(hero_, Hero::IsNoneedMoveSkill), Task<UseSkill>()),
                             Sequence(choiceIs(hero_, idle), Selector(tendParty(hero_), Wait(HesitationSeconds))),
                             Wait(0)));
}

} // namespace

BehaviourGraph FollowerGraph(Hero& hero_) {
    const auto leftBehind = [&hero_] { return hero_.TooFarToPrevHero() && !GameData::Instance().pIsStay; };
    return Sequence(Task<WaitCoolTime>(), Selector(Sequence(Condition(leftBehind), Task<MoveToPrevHero>()),
                                                   fight(hero_), tendParty(hero_), Task<MoveToPrevHero>()));
}

} // namespace Deepcall
