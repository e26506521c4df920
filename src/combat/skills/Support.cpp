/*
 * Skills that aid the party or the caster instead of striking. heal, cure and shield go through
 * the hero list, while warCry and refrect give a buff to the caster alone. Apart from warCry,
 * which waits a second, they do their work within the call and finish through end().
 */
#include "combat/Blows.hpp"
#include "combat/skills/ExecSkill.hpp"
#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/services/Logs.hpp"
#include "core/services/Sounds.hpp"
#include "creatures/buffs/BuffsForCreature.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/base/Random.hpp"

namespace Deepcall {
namespace {

/// By poison level, from 1.
constexpr std::array CurePercents{90, 60, 30, 5};
// One level more lenient than CurePercents: level 2 has the 90 that level 1 has there, and level 4
// the 30 of level 3.
constexpr std::array GreaterCurePercents{100, 90, 60, 30};

std::vector<Ref<Hero>> party() {
    return DirectorMain::Instance().pParty->GetHeroList();
}

// With 300 maximum HP the greater roll starts from 99 and the plain one from 60. The plain
// division drops fractions, so 4 HP gives 0, and the random part, at least 1, keeps the healing
// above zero.
std::int64_t rollHealing(std::int64_t max_hp_, bool greater_) {
    if (greater_)
        return Random::Range(1, 3) + static_cast<std::int64_t>(static_cast<float>(max_hp_) * 0.33f);
    return max_hp_ / 5 + Random::Range(1, 10);
}

// Level 2 is cured by the plain skill on a draw below 60. Levels past the end of the table fail
// whatever the draw. The level must be 1 or more, as level - 1 is the index; cure skips the
// others.
bool rollCure(int poison_level_, bool greater_) {
    const int draw = DrawPercent();
    const auto& percents = greater_ ? GreaterCurePercents : CurePercents;
    return poison_level_ <= std::ssize(percents) && draw < percents[static_cast<std::size_t>(poison_level_ - 1)];
}

} // namespace

bool ExecSkill::heal() {
    const bool greater = mType == Type::GreaterHeal;
    Sounds::Play(Sound::SkillHeal);
    for (Hero* hero : party()) {
        if (hero->IsAlive()) {
            Blows::RestoreHp(*hero, rollHealing(hero->pStatus->pMaxHp, greater));
            Show::OnBody(greater ? Effect::GreaterHeal : Effect::Heal, *hero);
        }
    }
    return end();
}

bool ExecSkill::cure() {
    const bool greater = mType == Type::GreaterCure;
    for (Hero* hero : party()) {
        const int level = hero->GetBuffLevel(Buff::Type::Poison);
        if (level < 1)
            continue;
        if (rollCure(level, greater)) {
            Sounds::Play(Sound::SkillCure);
            hero->pBuffs->Remove(Buff::Type::Poison);
            Show::OnBody(greater ? Effect::GreaterCure : Effect::Cure, *hero);
            Feed(hero->pStatus->pName + "の解毒に成功した！");
            hero->AppearBalloon(Balloon::Type::Smile);
        } else {
            Sounds::Play(Sound::SkillCureFail);
            Show::OnBody(Effect::CureFail, *hero);
            Feed(hero->pStatus->pName + "の解毒に失敗した");
            Blows::ShowMiss(hero->GetFootPos());
        }
    }
    return end();
}

bool ExecSkill::shield(Buff::Type buff_, Effect effect_) {
    bool shieldedAnyone = false;
    for (Hero* hero : party()) {
        // Either buff bars both, whichever is being given, so a second cast neither swaps nor
        // renews it.
        if (hero->HasBuff(Buff::Type::Guard) || hero->HasBuff(Buff::Type::Aegis))
            continue;
        Blows::Give(*hero, buff_);
        Show::OnBody(effect_, *hero);
        shieldedAnyone = true;
    }
    if (shieldedAnyone)
        Sounds::Play(Sound::SkillGuard);
    return end();
}

bool ExecSkill::warCry(Buff::Type buff_, Effect effect_) {
    Show::On(effect_, pCreature->Object());
    Sounds::Play(Sound::SkillCry);
    // The caster may be gone when the second is up. end() stands outside the test so that the cast
    // finishes even then.
    after(1, [this, buff_] {
        if (pCreature)
            Blows::Give(*pCreature, buff_);
        end();
    });
    return true;
}

bool ExecSkill::refrect() {
    Sounds::Play(Sound::SkillRefrect);
    Show::OnBody(Effect::RefrectCast, *pCreature);
    Blows::Give(*pCreature, Buff::Type::Refrect);
    return end();
}

} // namespace Deepcall
