/*
 * Turns the souls set into worn items into changes of a status record, driven by a table with one
 * row per kind of enemy. The walk over the items adds flat gains, chances and flags to the record
 * at once. Percentages, the OrcZombie count and the Efreet enhancement are summed on the way and
 * go in after the walk, so their effect comes from the totals and not from single souls.
 */
#include "creatures/heroes/Bonuses.hpp"

#include "core/state/GameItem.hpp"
#include "creatures/CreatureStatus.hpp"
#include "masterdata/Enemy.hpp"
#include "masterdata/Table.hpp"

namespace Deepcall::Bonuses {
namespace {

using Master::EquipProperty::Attr;
using Status = CreatureStatus;
using enum Master::Enemy::Type;
using enum Attr;

// A value of 0 marks an unused place: `apply` skips it, and the default attribute then has no
// effect.
struct Gain {
    Attr attr = Atk;
    int value = 0;
};

/// A chance or a resistance that no attribute raises. Once it has reached `first`, each soul adds only `further`.
struct Knack {
    float Status::*field = nullptr;
    float first = 0;
    // Left out, it equals `first`, so {&Status::pSaccubusAB, 5} adds 5 for every soul. Hornet
    // names both: from 0, three souls lead to 0.5, 0.75 and 1.0.
    float further = first;
};

struct Soul {
    Master::Enemy::Type kind;
    std::array<Gain, 2> gains{};
    Percents percents{};
    Knack knack{};
    // Raised to true and not counted, so a second soul of the kind changes nothing here.
    bool Status::*flag = nullptr;
};

// Covers rows made of flat gains and percentages. A row with a knack or a flag names its members
// instead, because this leaves both unset.
constexpr Soul gains(Master::Enemy::Type kind_, Gain first_, Gain second_ = {}, Percents percents_ = {}) {
    return {kind_, {first_, second_}, percents_};
}

// clang-format off
constexpr Soul Rows[]{
    // Flat gains are in the scale in which items store attributes, as `addStatusToEquipStat`
    // expects, while `percents` holds plain percentages.
    gains(Slime,          {Eva, 200}),
    gains(Rat,            {Speed, 30}),
    gains(Bigpudy,        {Exp, 50}),
    gains(HellSlime,      {Eva, 200}, {Speed, 50}),
    gains(Zombie,         {HP, 50}),
    gains(Skeleton,       {Atk, 500}),
    gains(Golem,          {Def, 500}),
    {.kind = SkeletonSoldier, .percents = {.atk = 15}},
    {.kind = BrokenGolem, .percents = {.hp = 10, .def = 20}},
    gains(PoisonSlime,    {ResistPoison, 10}),
    gains(HellHound,      {Speed, 40}),
    gains(Orc,            {HP, 80}),
    gains(OrcWarrior,     {Atk, 1000}),
    {.kind = OrcZombie}, // See quickenRecovery.
    gains(OrcArcher,      {Hit, 800}),
    {.kind = OrcLord,     .percents = {.hp = 20}},
    {.kind = MotherOrc,   .percents = {.hp = 50}},
    gains(Blob,           {Eva, 100}, {}, {.hp = 5}),
    gains(Spider,         {ResistSpiderNet, 20}),
    gains(Gorm,           {Def, 400}, {HP, 30}),
    {.kind = PetitDemon,  .percents = {.mp = 20}},
    {.kind = Peirugi,     .percents = {.hp = 20, .mp = 40, .atk = 3}},
    gains(SkeletonKnight, {Atk, 400}, {Hit, 500}),
    gains(SkeletonMage,   {Def, 400}, {MP, 50}),
    gains(DreadSpider,    {ResistSpiderNet, 100}),
    gains(CurseSpider,    {Exp, 100}),
    gains(Snail,          {Def, 1000}),
    {.kind = Hornet,      .knack = {&Status::pDropHoneyProb, 0.5f, 0.25f}},
    {.kind = DeathTrap,   .flag = &Status::pIsDoubleLog},
    gains(Lynx,           {CriticalProb, 200}),
    {.kind = AcidFang,    .knack = {&Status::pPoisonAttackProb, 4, 2}},
    gains(Wraith,         {Eva, 100}, {}, {.mp = 10}),
    gains(Ghast,          {MP, 50}, {MPRSpeed, 50}),
    gains(Gargoyle,       {Atk, 500}, {Speed, 20}),
    {.kind = GrimReaper,  .knack = {&Status::pPoisonAttackProb, 10, 5}},
    gains(DeathFrog,      {Atk, 500}, {MP, 50}),
    gains(DarkWitch,      {CoolTimeDec, 500}),
    {.kind = Cyclops,     .percents = {.hp = 25, .def = 10}},
    gains(Titan,          {CriticalDamage, 50}),
    gains(Poltergeist,    {MP, 100}, {MPRVal, 200}),
    {.kind = Kerberos,    .knack = {&Status::pFBAttackProb, 6, 3}},
    gains(BlackKnight,    {CriticalProb, 100}, {}, {.atk = 10}),
    gains(FreshWall,      {CriticalProb, 400}, {CriticalDamage, 2000}),
    gains(SandReaper,     {Eva, 300}),
    gains(Troll,          {Atk, 2000}),
    gains(Kentauros,      {Speed, 50}, {}, {.atk = 5}),
    {.kind = Minotauros,  .percents = {.atk = 20}},
    gains(RubyGolem,      {Def, 2000}),
    {.kind = Demon,       .knack = {&Status::pDecreaceMP, 5}},
    {.kind = ArcDemon,    .knack = {&Status::pRareMetalProbUp, 1}},
    {.kind = Saccubus,    .knack = {&Status::pSaccubusAB, 5}},
    gains(LavaSlime,      {MPRSpeed, 100}),
    gains(LavaLizard,     {HP, 300}),
    {.kind = Efreet}, // Scales with the enhancement of its item.
    {.kind = Phoenix,     .flag = &Status::pHasPhoenixSoul},
    gains(Guilotine,      {Speed, 100}, {}, {.atk = -20}),
    gains(Undine,         {MP, 300}),
    {.kind = FrostBear,   .knack = {&Status::pResistFrozen, 20}},
    {.kind = Sasquatch,   .knack = {&Status::pAtkFrozenProb, 3}},
    {.kind = SapphireGolem, .knack = {&Status::pDropStoneProb, 0.5f, 0.25f}},
};
// clang-format on

constexpr Master::Enemy::PerKind<Soul> Souls = Master::Pick{Rows, std::identity{}};

void apply(Status& status_, const Soul& soul_) {
    for (const Gain& gain : soul_.gains) {
        if (gain.value != 0)
            addStatusToEquipStat(status_, gain.attr, gain.value);
    }
    // The test reads the field and not a count of souls, so whatever already raised the field
    // matters. AcidFang and GrimReaper share one: from 0, AcidFang and then GrimReaper give 4 + 10
    // = 14, the other way round 10 + 2 = 12.
    if (const Knack& knack = soul_.knack; knack.field)
        status_.*knack.field += status_.*knack.field < knack.first ? knack.first : knack.further;
    if (soul_.flag)
        status_.*soul_.flag = true;
}

/// The percentage multiplies the interval, so only a single soul shortens it.
void quickenRecovery(Status& status_, int orc_zombies_) {
    constexpr int PercentPerSoul = 50;
    const int percent = orc_zombies_ * PercentPerSoul;
    // Without this return a hero with no such soul would have the interval multiplied by 0, which
    // leaves it at the minimum.
    if (percent == 0)
        return;
    // One soul gives 50: the value rises by half and the interval is halved, though not below the
    // minimum. Two give 100: the value doubles and the interval is multiplied by 1.
    status_.pHpRecovValue = calcPercentVal(status_.pHpRecovValue, percent);
    status_.pHpRecovTime =
        std::max(status_.pHpRecovTime * (static_cast<float>(percent) / 100), Master::EquipProperty::MinHPRecovTime);
}

} // namespace

void calcSoulStat(Status& status_, const GameItemList& worn_) {
    Percents totals;
    int orcZombies = 0;
    std::int64_t efreetEnhancement = 0;
    // The list must hold no null entries, since the items are read unchecked.
    for (const GameItemPtr& item : worn_) {
        for (const Master::Enemy::Type kind : item->pSouls) {
            apply(status_, Souls[kind]);
            totals += Souls[kind].percents;
            orcZombies += kind == OrcZombie ? 1 : 0;
            // Counted per soul: two Efreet souls in an item enhanced to 7 contribute 14.
            efreetEnhancement += kind == Efreet ? item->pEnhanceLevel : 0;
        }
    }
    // A total of 7 passes 700 to attack and to defence, each held to its attribute's limit.
    addStatusToEquipStat(status_, Atk, efreetEnhancement * 100);
    addStatusToEquipStat(status_, Def, efreetEnhancement * 100);
    // Comes after all flat gains, from souls and from Efreet alike, so the record already holds
    // them when the percentages are applied.
    totals.ApplyTo(status_);
    quickenRecovery(status_, orcZombies);
}

} // namespace Deepcall::Bonuses
