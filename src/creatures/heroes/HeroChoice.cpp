/*
 * Picks a follower's next action but does not carry it out. In a fight the candidates are rolled
 * for one after another, and outside one the first healing or curing skill that somebody needs is
 * taken.
 */
#include "creatures/heroes/Hero.hpp"

#include "core/Chance.hpp"
#include "creatures/heroes/ActionWeights.hpp"

namespace Deepcall {
namespace {

using AIType = Hero::HeroAIType;

/// The skills that it could cast now, in ascending order.
std::vector<AIType> readySkillsOf(const Hero& hero_) {
    std::vector<AIType> ready;
    for (const Master::Skill::Type skill : hero_.GetUsableSkills()) {
        // Skill 7 becomes 107, which is `Heal`.
        if (hero_.IsSkillReady(skill))
            ready.push_back(AIType{Hero::SkillOffset + static_cast<int>(skill)});
    }
    // `unique` drops equal neighbours, hence the sort. A Heal both learned and given by the
    // SlimeRod would otherwise be rolled twice.
    std::ranges::sort(ready);
    ready.erase(std::ranges::unique(ready).begin(), ready.end());
    return ready;
}

bool isNeeded(AIType type_) {
    switch (type_) {
    case AIType::Heal: return CountWounded(HealLoss) > 0;
    case AIType::Cure: return CountPoisoned(1, 2) > 0;
    case AIType::GreaterHeal: return CountWounded(GreaterHealLoss) > 0;
    case AIType::GreaterCure: return CountPoisoned(3, 4) > 0;
    default: return false;
    }
}

} // namespace

AIType Hero::SelectAI() const {
    if (!TargetIsAlive() || InActionCoolTime())
        return AIType::Wait;
    std::vector<AIType> actions = readySkillsOf(*this);
    actions.insert(actions.begin(), {AIType::Wait, AIType::WeaponAttack});

    const ActionWeights weights(*this);
    // Order counts: if the first succeeds in 20% of rolls and the second in 50%, the second is
    // chosen in 40%.
    for (const AIType action : actions) {
        if (const std::optional<int> weight = weights.Of(action); weight && RollsWholeUnder(*weight))
            return action;
    }
    return AIType::None;
}

AIType Hero::SelectAIWithIdle() const {
    const std::vector<AIType> skills = readySkillsOf(*this);
    // Ascending order puts Heal before GreaterHeal.
    const auto needed = std::ranges::find_if(skills, isNeeded);
    return needed == skills.end() ? AIType::None : *needed;
}

} // namespace Deepcall
