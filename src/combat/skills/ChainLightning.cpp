/*
 * Strikes one target with lightning and, 0.3 seconds later, the other opponents that stood within
 * reach of it. The first blow uses twice the caster's attack, the chained ones 1.2 times: an
 * attack of 20 gives 40 and then 24, before defence. With nobody to strike the bolt is only shown
 * ahead of the caster, and the skill still counts as carried out.
 */
#include "combat/Blows.hpp"
#include "combat/skills/ExecSkill.hpp"
#include "core/services/Sounds.hpp"
#include "creatures/enemies/Enemy.hpp"
#include "creatures/heroes/Hero.hpp"
#include "engine/base/Random.hpp"

namespace Deepcall {
namespace {

constexpr float Reach = 3;
constexpr float ChainDelay = 0.3f;
constexpr float ChainMultiplier = 1.2f;
constexpr int ParalysisPercent = 30;

std::vector<Ref<Creature>> opponentsNear(const Creature& caster_, Vec2 point_) {
    std::vector<Ref<Creature>> near;
    for (Creature* opponent : caster_.GetOpponents()) {
        if (Distance(opponent->GetCenterPos(), point_) <= Reach)
            near.emplace_back(opponent);
    }
    return near;
}

Creature* findTarget(const Creature& caster_) {
    // A locked target wins at whatever distance. Only a hero without one falls back on an opponent
    // within 3 units, and gets the first in the list, not the nearest.
    if (caster_.HasLockedTarget() || !caster_.IsHero())
        return caster_.GetLockedTarget();
    const auto near = opponentsNear(caster_, caster_.GetLastCenterPos());
    return near.empty() ? nullptr : near.front().Get();
}

/// The damage is anything from 1 up to the power.
void shock(Creature& target_, double attack_, int bonus_) {
    // Defence can cancel the attack but not the bonus, so the power does not fall below it.
    const double power = std::max(attack_ - target_.pStatus->pDef, 0.0) + bonus_;
    Blows::HitAnonymously(target_, Random::Range(1, Blows::Truncate(power)), target_.GetLastCenterPos());
    // The blow may have destroyed the target, and the effect needs a living object to hang on.
    if (!target_.IsDestroyed())
        Show::On(Show::Effect::Lightning, target_.Object());
}

} // namespace

bool ExecSkill::chainLightning() {
    if (Creature* target = findTarget(*pCreature))
        strikeWithLightning(*target);
    else
        Show::At(Effect::Lightning, center() + mFacing.Ahead(2));
    Sounds::Play(Sound::SkillChainLightning);
    pCreature->PlayAnim(Creature::AnimType::Attack, true);
    endWith(sequence().AppendInterval(3).AppendCallback([this] { standStill(); }));
    return true;
}

void ExecSkill::strikeWithLightning(Creature& target_) {
    // Read before the blow, so the chain is measured from where the target stood when it was
    // struck.
    const Vec2 point = target_.GetLastCenterPos();
    shock(target_, pCreature->pStatus->pAtk * 2, Random::Range(1, 3));
    target_.AddHitWait(0.2f);
    Blows::TryParalyze(target_, ParalysisPercent, 1);

    auto chain = opponentsNear(*pCreature, point);
    // The target lies within reach of its own position and would otherwise be shocked twice.
    std::erase(chain, &target_);
    // The list is copied into the callback as references, and each one is tested again because an
    // opponent or the caster may vanish during the delay.
    after(ChainDelay, [this, chain] {
        for (Creature* next : chain)
            if (next && pCreature)
                shock(*next, pCreature->pStatus->pAtk * double{ChainMultiplier}, 1);
    });
}

} // namespace Deepcall
