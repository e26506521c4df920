/*
 * Brings a hero into play, lets it grow and takes it out again. A new hero gets its base record
 * built here, while the resuming paths adopt a saved one and differ in whether the other two
 * records are taken over or rebuilt, and in the HP they start with. Experience is kept in the base
 * record, and each level gained rebuilds that record. Death has two steps: the saved game is
 * updated first, and the party lets go of the hero when it has faded.
 */
#include "creatures/heroes/Hero.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/Effects.hpp"
#include "core/services/Logs.hpp"
#include "core/services/Sounds.hpp"
#include "creatures/heroes/Party.hpp"
#include "masterdata/HeroNames.hpp"

#include <fmt/core.h>

namespace Deepcall {
namespace {

constexpr Color LevelUpColor{0.4f, 1, 0.4f};
constexpr float NewSkillDelay = 3;
constexpr Color DeathColor{1, 0.1f, 0.1f};

} // namespace

void Hero::Init(std::int64_t id_, Master::Hero::Job job_, int level_) {
    mEquipIds = {};
    id = pStatusBase->id = id_;
    pStatusBase->pName = HeroNames::GenerateName(job_);
    pStatusBase->pSpecie = Defines::Specie::Hero;
    // `GetJob` casts this number back, so it has to be set before anything asks for the job.
    pStatusBase->pType = static_cast<int>(job_);
    calcBaseStatus(level_);
    pStatusEquiped->Refill();
    pStatus->Refill();
    appear();
}

void Hero::Resume(CreatureStatusPtr base_, CreatureStatusPtr equiped_, CreatureStatusPtr status_,
                  std::string_view equip_csv_) {
    adopt(std::move(base_), equip_csv_);
    pStatusEquiped = std::move(equiped_);
    pStatus = std::move(status_);
    // A record saved with 0 HP comes back with 1.
    pStatus->pHp = std::max<std::int64_t>(pStatus->pHp, 1);
    calcCombatBase();
    appear();
}

void Hero::ResumeFromGrave(CreatureStatusPtr base_, std::string_view equip_csv_) {
    // Must come before the recalculation, which starts from the base record adopted here.
    adopt(std::move(base_), equip_csv_);
    RecalcStatus();
    // Set after the rebuild, so that 1 is what remains in the current record.
    pStatus->pHp = 1;
    appear();
}

void Hero::ResumeFromEmploy(CreatureStatusPtr base_, std::string_view equip_csv_) {
    ResumeFromGrave(std::move(base_), equip_csv_);
    // Replaces the 1 HP that the grave path leaves.
    pStatus->Refill();
}

void Hero::adopt(CreatureStatusPtr base_, std::string_view equip_csv_) {
    pStatusBase = std::move(base_);
    id = pStatusBase->id;
    LoadEquipIdCSV(equip_csv_);
}

void Hero::appear() {
    InitGage(true, true);
    PlayAnim(AnimType::Stay, false);
}

void Hero::AddExp(std::int64_t amount_) {
    if (!IsAlive())
        return;
    // With 50 here, 200 points bring 100 more. The fraction of the bonus is dropped.
    if (pStatus->pExpInc > 0)
        amount_ += static_cast<std::int64_t>(static_cast<float>(amount_) / 100 * static_cast<float>(pStatus->pExpInc));

    const int levelBefore = pStatusBase->pLevel;
    // From here on the amount includes what was already gathered towards the next level.
    amount_ += pStatusBase->pExp;
    // `need` keeps the price of the old level while the body raises it. If two levels cost 100 and
    // 150, a total of 270 climbs both and leaves 20.
    for (std::int64_t need = 0; amount_ >= (need = Master::Hero::CalcNextExp(pStatusBase->pLevel)); amount_ -= need)
        calcBaseStatus(pStatusBase->pLevel + 1);
    // Written after the loop, because `calcBaseStatus` resets the experience to none.
    pStatusBase->pExp = amount_;
    // Several levels gained at once are celebrated a single time, with the final level.
    if (pStatusBase->pLevel > levelBefore)
        celebrateLevel();
}

void Hero::celebrateLevel() {
    pStatus->Refill();
    AdjustGagePos();

    const DirectorMain& director = DirectorMain::Instance();
    const std::string& name = pStatus->pName;
    Sounds::Play(Master::Sound::Type::BattleLevelup);
    director.pEffects->Appear(Master::Effect::Type::Levelup, {}, &Object());
    director.pLogs->CreateWithColor(fmt::format("{}のレベルが{}に上がった！", name, pStatus->pLevel), LevelUpColor);
    for (const auto& [level, skill] : Master::Hero::Skills[GetJob()]) {
        if (level == pStatus->pLevel)
            director.pLogs->CreateWithColor(fmt::format("{}は{}を覚えた", name, Master::Skill::LocNames[skill]),
                                            LevelUpColor, NewSkillDelay);
    }
}

std::vector<Master::Skill::Type> Hero::GetUsableSkills() const {
    std::vector<Master::Skill::Type> skills;
    for (const auto& [level, skill] : Master::Hero::Skills[GetJob()]) {
        if (level <= pStatus->pLevel)
            skills.push_back(skill);
    }
    // May repeat a Heal that the job has already learned, so callers must cope with duplicates.
    if (GetWeaponType() == Master::Weapon::Type::SlimeRod)
        skills.push_back(Master::Skill::Type::Heal);
    return skills;
}

void Hero::onDeath() {
    GameData::Instance().HeroToGrave(id);
    GameData::Instance().Save();
}

void Hero::onFaded() {
    const DirectorMain& director = DirectorMain::Instance();
    director.pLogs->CreateWithColor(pStatus->pName + "は力尽きた", DeathColor);
    // Comes last, after the name has been read for the log.
    director.pParty->Remove(this);
}

} // namespace Deepcall
