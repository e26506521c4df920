/*
 * Moves heroes between the party, the grave and the list of candidates for hire, and turns the
 * party into saved lists and back. A hero in the grave or for hire is a status record plus a line
 * of equipment ids, kept at the same index of two lists; the saved party uses four such lists.
 * Entries must therefore be added to and erased from all lists of a group together. The equipped
 * items themselves stay in the equip container, so a hero who is gone for good must have them
 * removed there.
 */
#include "core/state/GameData.hpp"

#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/state/Lists.hpp"
#include "creatures/CreatureStatus.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "masterdata/Hero.hpp"
#include "masterdata/HeroNames.hpp"
#include "masterdata/SW.hpp"
#include "world/map/MapLoader.hpp"

#include <set>

namespace Deepcall {
namespace {

using Job = Master::Hero::Job;
using Portrait = Master::Avatar::Type;

constexpr int MaxUnheldCandidates = 8;
constexpr int JobPickPerMille = 100;
// The order follows the values of Job, because EmployHero picks the portrait by pType, which holds
// the job as a number.
constexpr Master::Hero::PerKind<Portrait> JobPortraits{
    {Portrait::HeroFighter, Portrait::HeroWitch, Portrait::HeroArcher, Portrait::HeroHealer}};

Party& party() {
    return *DirectorMain::Instance().pParty;
}

// Gives a position rather than a record, since the same position is needed in the parallel lists.
std::optional<std::size_t> indexOf(const std::vector<CreatureStatusPtr>& records_, std::int64_t id_) {
    const auto found = std::ranges::find(records_, id_, &CreatureStatus::id);
    return found == records_.end() ? std::nullopt : std::optional<std::size_t>(found - records_.begin());
}

/// Each unlocked job in turn has the same small chance, so the earlier ones come up a little more often.
std::optional<Job> drawJob() {
    std::vector<Job> unlocked;
    for (int job = 0; job < Master::Hero::Count; ++job) {
        if (SW::Get(SW::Index{static_cast<int>(SW::Index::JobUnlockOffset) + job}) == SW::Flag::On)
            unlocked.push_back(Job{job});
    }
    if (unlocked.empty())
        return std::nullopt;
    // The misses before the first hit choose the job, wrapping round the list: three misses with
    // two jobs unlocked give 3 % 2 = 1, the second job.
    std::size_t turn = 0;
    while (DrawPerMille() >= JobPickPerMille)
        ++turn;
    return unlocked[turn % unlocked.size()];
}

CreatureStatusPtr makeCandidate(std::int64_t id_, Job job_, int level_) {
    using namespace Master::Hero;
    auto status = std::make_shared<CreatureStatus>();
    status->id = id_;
    status->pName = HeroNames::GenerateName(job_);
    status->pSpecie = Defines::Specie::Hero;
    status->pType = static_cast<int>(job_);
    status->pLevel = level_;
    // Current and maximum values are set together, so a candidate starts unhurt.
    status->pHp = status->pMaxHp = CalcMaxHP(level_, job_);
    status->pMp = status->pMaxMp = InitialMP[job_];
    status->pHpRecovTime = InitialHPRecovTime[job_];
    status->pHpRecovValue = InitialHPRecovValue[job_];
    status->pMpRecovTime = InitialMPRecovTime[job_];
    status->pMpRecovValue = InitialMPRecovValue[job_];
    status->pAtk = CalcAttackBase(level_, job_);
    status->pDef = CalcDefenceBase(level_, job_);
    status->pEvaInc = EvaInc[job_];
    status->pCriticalProb = CriticalProb[job_];
    status->pCriticalDamage = CriticalDamage[job_];
    return status;
}

} // namespace

// No counter is kept: the id is one above the highest among party, grave and candidates, or 1 when
// there is nobody. The id of a hero who has left all three can therefore come up again.
std::int64_t GameData::CalcNewHeroId() const {
    std::int64_t highest = 0;
    for (const auto& hero : party().GetControllers())
        highest = std::max(highest, hero->pStatusBase->id);
    for (const auto* records : {&mGraveStatusBase, &mEmployStatusBase}) {
        for (const CreatureStatusPtr& status : *records)
            highest = std::max(highest, status->id);
    }
    return highest + 1;
}

void GameData::HeroToGrave(std::int64_t id_) {
    // A second report of the same death adds no second record.
    if (indexOf(mGraveStatusBase, id_))
        return;
    if (const auto hero = party().GetHeroWithID(id_)) {
        // Death costs the experience gathered towards the next level.
        CreatureStatus& remains = *mGraveStatusBase.emplace_back(std::make_shared<CreatureStatus>());
        remains.CopyFrom(*hero->pStatusBase);
        remains.ClearBuff();
        mGraveEquipCSV.push_back(hero->GetEquipIdCSV());
    }
    forgetSavedHero(id_);
}

void GameData::ResurectHero(std::int64_t id_) {
    if (const auto index = indexOf(mGraveStatusBase, id_)) {
        // A hero who has only just died is still in the party, blinking.
        const auto corpse = party().GetHeroWithID(id_);
        // The corpse was looked up before this call, so the one removed below is the old body and
        // not the returning hero with the same id.
        party().ResumeFromGrave(mGraveStatusBase[*index], mGraveEquipCSV[*index]);
        EraseAt(*index, mGraveStatusBase, mGraveEquipCSV);
        if (corpse)
            party().Remove(corpse);
    }
}

void GameData::RestoreGraveList() {
    // Counting down keeps the indexes still to come valid when an entry is erased.
    for (std::size_t i = mGraveStatusBase.size(); i-- > 0;) {
        if (party().IsAlive(mGraveStatusBase[i]->id))
            EraseAt(i, mGraveStatusBase, mGraveEquipCSV);
    }
}

CreatureStatusPtr GameData::GetEmployStatusList(std::int64_t hero_id_) const {
    return FirstWhere(mEmployStatusBase, [&](const CreatureStatus& status) { return status.id == hero_id_; });
}

void GameData::AdjustEmployHeroes() {
    // Held candidates neither count towards the limit nor have to make room. At eight unheld ones
    // the oldest of these goes before a new one is drawn.
    if (std::ranges::count(mEmployStatusBase, false, &CreatureStatus::pHold) >= MaxUnheldCandidates) {
        const auto oldest = std::ranges::find(mEmployStatusBase, false, &CreatureStatus::pHold);
        const auto index = static_cast<std::size_t>(oldest - mEmployStatusBase.begin());
        // She takes her gear along: nobody could reach it any more.
        const std::string worn = mEmployEquipCSV[index];
        // The ids were copied into worn because this call destroys the string they came from.
        EraseAt(index, mEmployStatusBase, mEmployEquipCSV);
        removeWornItems(Hero::ParseEquipIdCSV(worn));
    }
    const std::optional<Job> job = drawJob();
    if (!job)
        return;
    const auto leader = party().GetLeader();
    // Half the leader's level bounds the random part: at level 9 the call is Range(0, 4), without
    // a leader Range(0, 0).
    const int level = 1 + Random::Range(0, leader ? leader->pStatusBase->pLevel / 2 : 0);
    mEmployStatusBase.push_back(makeCandidate(CalcNewHeroId(), *job, level));
    // One comma fewer than there are layers makes a line of empty fields, a hero without gear.
    mEmployEquipCSV.emplace_back(Defines::EquipLayerNum - 1, ',');
}

int GameData::GetEmployHoldCount() const {
    const auto candidates = std::ranges::count(mEmployStatusBase, true, &CreatureStatus::pHold);
    const auto members =
        std::ranges::count_if(party().GetControllers(), [](const auto& hero) { return hero->pStatusBase->pHold; });
    return static_cast<int>(candidates + members);
}

bool GameData::GetEmployHold(std::int64_t hero_id_) const {
    if (const CreatureStatusPtr candidate = GetEmployStatusList(hero_id_))
        return candidate->pHold;
    const auto hero = party().GetHeroWithID(hero_id_);
    return hero && hero->pStatusBase->pHold;
}

// A candidate has one record, a party member three; all three are set because snapshotParty saves
// each of them.
void GameData::EmployHold(std::int64_t hero_id_, bool hold_) {
    if (const CreatureStatusPtr candidate = GetEmployStatusList(hero_id_))
        candidate->pHold = hold_;
    else if (const auto hero = party().GetHeroWithID(hero_id_))
        hero->pStatusBase->pHold = hero->pStatusEquiped->pHold = hero->pStatus->pHold = hold_;
}

void GameData::EmployHero(std::int64_t hero_id_) {
    if (const auto index = indexOf(mEmployStatusBase, hero_id_)) {
        // The entry is erased last, since both the party and the portrait are served from it by
        // index.
        party().ResumeFromEmploy(mEmployStatusBase[*index], mEmployEquipCSV[*index]);
        AddAvatar(JobPortraits[mEmployStatusBase[*index]->pType]);
        EraseAt(*index, mEmployStatusBase, mEmployEquipCSV);
    }
}

void GameData::DismissalHero(std::int64_t id_) {
    const auto hero = party().GetHeroWithID(id_);
    if (!hero || indexOf(mEmployStatusBase, id_))
        return;
    // Her expedition ends as she leaves; hired back at home, she must not carry its dish and powers into the next.
    hero->EndExpedition();
    // The copy and the equipment ids are taken after the expedition has ended but before the hero
    // leaves the party.
    mEmployStatusBase.push_back(std::make_shared<CreatureStatus>(*hero->pStatusBase));
    mEmployEquipCSV.push_back(hero->GetEquipIdCSV());
    forgetSavedHero(id_);
    party().Remove(hero);
}

// The lists share the heroes' records instead of copying them. A dead hero who has a grave record
// is left out, so that she isn't saved in both places; a dead one without it is still saved here.
void GameData::snapshotParty() {
    ClearAll(mPartyStatusBase, mPartyStatusEquiped, mPartyStatus, mPartyEquipCSV);
    for (const auto& hero : party().GetHeroList()) {
        if (!hero->IsAlive() && indexOf(mGraveStatusBase, hero->pStatusBase->id))
            continue;
        mPartyStatusBase.push_back(hero->pStatusBase);
        mPartyStatusEquiped.push_back(hero->pStatusEquiped);
        mPartyStatus.push_back(hero->pStatus);
        mPartyEquipCSV.push_back(hero->GetEquipIdCSV());
    }
    // During a change of map `pFloor` is already the new floor, while the leader may still stand on the old one.
    const DirectorMain& director = DirectorMain::Instance();
    if (director.IsChangingMap())
        mPartyMapPosition = director.GetArrivalCell();
    else if (party().GetLeader() && director.pMapLoader->GetMapYnum() > 0)
        mPartyMapPosition = party().GetPartyMapPosition();
}

void GameData::resumeParty() {
    // Of a hero who was saved twice, the later entry holds.
    for (const CreatureStatusPtr& status : std::vector(mPartyStatusBase)) {
        // The loop walks a copy because entries vanish from the original. With ids 4, 7, 4 the
        // first 4 is counted twice and the earlier entry erased; the last 4 is then counted once
        // and stays.
        if (std::ranges::count(mPartyStatusBase, status->id, &CreatureStatus::id) > 1)
            forgetSavedHero(status->id);
    }
    for (std::size_t i = 0; i < mPartyStatusBase.size(); ++i)
        party().Resume(mPartyStatusBase[i], mPartyStatusEquiped[i], mPartyStatus[i], mPartyEquipCSV[i]);
    if (party().GetMemberCount() == 0)
        party().RecallSurvivor();
    // Who is alive is known only once the party is back, so the graves of living heroes are
    // cleared last.
    RestoreGraveList();
}

void GameData::removeWornItems(const std::vector<std::int64_t>& ids_) {
    const GameContainerPtr worn = GetEquipContainer();
    for (const std::int64_t id : ids_) {
        // An id that names no item, or one lying in another container, is passed over.
        if (const GameItemPtr item = GetItem(id); item && item->pContainerId == worn->id)
            RemoveItem(item);
    }
}

// The party must be in place before this runs: gear is kept only if a party member, a grave or a
// candidate names it, and the rest of the equip container is removed.
void GameData::discardUnwornItems() {
    std::set<std::int64_t> wearers;
    for (const auto& hero : party().GetControllers()) {
        for (const Defines::EquipLayer layer : Defines::EquipSlots)
            wearers.insert(hero->GetEquipId(layer));
    }
    for (const auto* lists : {&mGraveEquipCSV, &mEmployEquipCSV}) {
        for (const std::string& csv : *lists) {
            for (const std::int64_t id : Hero::ParseEquipIdCSV(csv))
                wearers.insert(id);
        }
    }
    const GameContainerPtr worn = GetEquipContainer();
    // The ids are copied first because RemoveItem erases from the container's own list.
    std::vector<std::int64_t> unworn;
    std::ranges::copy_if(worn->pItemIds, std::back_inserter(unworn),
                         [&wearers](std::int64_t id) { return !wearers.contains(id); });
    removeWornItems(unworn);
}

void GameData::forgetSavedHero(std::int64_t id_) {
    if (const auto index = indexOf(mPartyStatusBase, id_))
        EraseAt(*index, mPartyStatusBase, mPartyStatusEquiped, mPartyStatus, mPartyEquipCSV);
}

} // namespace Deepcall
