#pragma once

#include "creatures/heroes/Hero.hpp"

namespace Deepcall {

/// How much a follower wants each action against its locked target, as the fight stands now.
class ActionWeights {
public:
    using Type = Hero::HeroAIType;

    /// The hero must have a living target.
    explicit ActionWeights(const Hero& hero_);

    /// The chance in percent of choosing it when its turn comes; none when it makes no sense now.
    /// Whether the hero can cast a skill is not asked.
    std::optional<int> Of(Type type_) const;

private:
    int wait() const;
    int weaponAttack() const;
    int base(Type type_) const;
    int byTarget(int normal_, int strong_) const { return mTargetIsNormal ? normal_ : strong_; }
    int byCrowd(float radius_, std::array<int, 4> from_two_) const;
    int bySurrounders(std::array<int, 3> from_two_) const;
    std::optional<int> unless(bool pointless_, Type type_, int normal_, int strong_) const;

    const Hero& mHero;
    float mDistance;
    bool mTargetIsNormal;
    bool mIsCaster;
};

/// How many of the party have lost at least that share of their HP, in percent.
int CountWounded(float least_loss_);
/// How many of the party carry a poison of one of these levels.
int CountPoisoned(int least_level_, int most_level_);

/// The losses of HP, in percent, that call for `Heal` and for `GreaterHeal`.
inline constexpr float HealLoss = 40;
inline constexpr float GreaterHealLoss = 50;

} // namespace Deepcall
