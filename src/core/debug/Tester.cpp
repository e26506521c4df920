/*
 * Builds a debug start. The constructor only drafts the plan: a party of three with worn gear, and
 * a stock of spare armour. Init carries it out when jumpMapCore calls it on a cleared map: it logs
 * the growth table, refills the bag, rebuilds the party, loads the floor and adds the monsters.
 * The party has to be formed before the floor is loaded, because LoadDungeon places it on the map.
 */
#include "core/debug/Tester.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/enemies/Enemy.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/base/Debug.hpp"

namespace Deepcall {
namespace {

using Job = Master::Hero::Job;

constexpr int PartyLevel = 50;
constexpr int WornEnhanceCount = 20;
constexpr int SpareEnhanceCount = 12;
constexpr int SparesPerKind = 6;
constexpr int TableLevels = 99;

Tester::Member veteran(Job job_, Master::Weapon::Type weapon_) {
    return {job_,
            PartyLevel,
            {{weapon_, WornEnhanceCount},
             {Master::Helm::Type::IronHelm, WornEnhanceCount},
             {Master::Armor::Type::IronArmor, WornEnhanceCount},
             {Master::Legs::Type::IronLegs, WornEnhanceCount},
             {Master::Acc::Type::OrcBelt, WornEnhanceCount}}};
}

/// None when an unforced enhancement has destroyed the piece.
GameItemPtr forge(const Tester::Piece& piece_, const GameContainerPtr& container_, bool force_) {
    // The new item lands in the given container, so the caller's choice of bag or ground decides
    // where the piece lies.
    const GameItemPtr item = GameItem::CreateWithEquip(piece_.kind.category, piece_.kind.model, container_);
    item->Reroll();
    const GameData& data = GameData::Instance();
    std::string message;
    // Counting starts at 1, so a count of 20 tries 19 enhancements and a count of 12 tries 11. The
    // lookup by id ends the loop once the item is gone from the game data.
    for (int step = 1; step < piece_.enhanceCount && data.GetItem(item->id); ++step)
        item->Enhance(Master::Resource::Type::Iron, message, force_, false);
    // Looked up again because the local pointer stays set even after the item has left the game
    // data.
    return data.GetItem(item->id);
}

} // namespace

Tester::Tester()
    : mParty{veteran(Job::Fighter, Master::Weapon::Type::Katana), veteran(Job::Witch, Master::Weapon::Type::MagicWand),
             veteran(Job::Healer, Master::Weapon::Type::MagicWand)} {
    // Three kinds with six pieces each put 18 spares in the plan.
    for (const Master::Item::Kind kind : std::initializer_list<Master::Item::Kind>{
             Master::Armor::Type::SteelArmor, Master::Helm::Type::SteelHelm, Master::Legs::Type::SteelLegs})
        mBagEquips.insert(mBagEquips.end(), SparesPerKind, {kind, SpareEnhanceCount});
}

void Tester::Init() const {
    DispCalcs();
    fillBag();
    formParty();

    DirectorMain& director = DirectorMain::Instance();
    // Stored before the load, because LoadDungeon calls adjustLight, which picks the ambient light
    // by this number.
    GameData::Instance().pFloor = mFloor;
    director.LoadDungeon(mFloor, mXLoc, mYLoc);
    for (const Foe& foe : mEnemy) {
        if (const auto enemy = director.pEnemies->Add(foe.kind, Vec2(foe.x, foe.y), 1, false, false, false))
            enemy->pStar |= mEnemyStar;
    }
}

void Tester::fillBag() const {
    GameData& data = GameData::Instance();
    const GameContainerPtr bag = data.GetBagContainers().front();
    for (const GameItemPtr& item : bag->GetItems())
        data.RemoveItem(item);
    // Forced, unlike the worn gear in outfit, so the result is not checked for a lost piece.
    for (const Piece& piece : mBagEquips)
        forge(piece, bag, true);
}

void Tester::formParty() const {
    Party& party = *DirectorMain::Instance().pParty;
    // The first hero may lie in the grave, wait in the tavern, or have left that too.
    GameData::Instance().ResurectHero(GameData::FirstHeroId);
    GameData::Instance().EmployHero(GameData::FirstHeroId);
    Hero* first = party.GetHeroWithID(GameData::FirstHeroId);
    if (!first)
        first = party.GetLeader();
    for (const auto& hero : party.GetHeroList()) {
        if (hero != first)
            party.Remove(hero);
    }
    for (const Member& member : mParty) {
        // Compared by address, so only the place in the list counts. This entry's level is applied
        // to the existing hero, while the others are added as new heroes.
        if (&member == &mParty.front()) {
            first->calcBaseStatus(member.level);
            party.SetLeader(first->pStatus->id);
            outfit(*first, member);
        } else {
            outfit(*party.Add(member.job, member.level), member);
        }
    }
}

void Tester::outfit(Hero& hero_, const Member& member_) const {
    // Pieces are matched to layers by position alone: the first goes to Weapon, the second to the
    // next enum value. Their order must therefore follow EquipLayer.
    int layer = static_cast<int>(Defines::EquipLayer::Weapon);
    for (const Piece& piece : member_.pieces) {
        if (piece.kind != Master::Item::Kind{}) {
            const GameItemPtr item = forge(piece, GameData::Instance().GetGroundContainer(), false);
            hero_.SetEquipId(Defines::EquipLayer{layer}, item ? item->id : 0);
        }
        // Also advanced past an empty kind, or the later pieces would slip into the wrong slots.
        ++layer;
    }
    // Recalculated first, so that HP and MP are filled to the new maxima.
    hero_.RecalcStatus();
    hero_.pStatus->pHp = hero_.pStatus->pMaxHp;
    hero_.pStatus->pMp = hero_.pStatus->pMaxMp;
    hero_.pStar |= mPartyStar;
}

void Tester::DispCalcs() {
    using namespace Master::Hero;
    std::string table;
    for (int row = 0; row < Count; ++row) {
        const Job job{row};
        table += fmt::format("■ {}\n", LocNames[job]);
        for (int level = 1; level <= TableLevels; ++level) {
            // The row for level n shows CalcNextExp(n - 1), so level 1 shows the value for 0.
            // Attack and defence lose their fractions.
            table +=
                fmt::format("Lv {},Exp:{},Hp:{},Mp:{},Atk:{},Def:{}\n", level, CalcNextExp(level - 1),
                            CalcMaxHP(level, job), CalcMaxMP(level, job), static_cast<int>(CalcAttackBase(level, job)),
                            static_cast<int>(CalcDefenceBase(level, job)));
        }
    }
    Debug::Log("{}", table);
}

} // namespace Deepcall
