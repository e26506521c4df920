/*
 * Decides what a slain monster drops and puts it on the map. `Scatter` first makes draws that
 * don't depend on the monster's table, then fixes one grade for the kill, and then walks the table
 * row by row. A row that wins its roll and passes the level rules becomes a chest or an item, and
 * equipment is back-enhanced according to the grade. The floor and the monster's rank are read
 * once, at construction, and shared by all steps.
 */
#include "creatures/enemies/Loot.hpp"

#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "core/state/GameItem.hpp"
#include "creatures/enemies/Enemy.hpp"
#include "masterdata/Armor.hpp"
#include "masterdata/Legs.hpp"
#include "masterdata/Treasure.hpp"
#include "masterdata/Weapon.hpp"
#include "world/objects/Drops.hpp"
#include "world/objects/Treasures.hpp"

namespace Deepcall {
namespace {

using Category = Master::Item::Category;
using Resource = Master::Resource::Type;

constexpr int DeepChestPerMille = 50;

/// Some equipment drops only from a monster of this level or more.
struct LevelRule {
    Enemy::Type enemy;
    Master::Item::Kind item;
    int level;
};

// clang-format off
constexpr LevelRule LevelRules[]{
    {Enemy::Type::PoisonSlime, Master::Weapon::Type::PoisonDagger, 11},
    {Enemy::Type::Snail,       Master::Armor::Type::SnailArmor,    11},
    {Enemy::Type::Demon,       Master::Armor::Type::DemonArmor,    32},
    {Enemy::Type::Demon,       Master::Legs::Type::DemonLegs,      32},
    {Enemy::Type::ArcDemon,    Master::Armor::Type::DemonArmor,    32},
    {Enemy::Type::ArcDemon,    Master::Legs::Type::DemonLegs,      32},
};
// clang-format on

/// Per mille, of each back-enhancement after the first, before the depth's share is added.
using StepChances = std::array<int, 6>;
constexpr StepChances ChanceSteps{200, 500, 200, 500, 200, 500};
constexpr StepChances SureSteps{500, 400, 125, 400, 200, 500};
constexpr int ChanceOfAnyPerMille = 500;

/// One chance in `bound_`.
bool draws(int number_, int bound_) {
    return Random::Range(0, bound_) == number_;
}

Resource drawKey() {
    // The limits are cumulative: white takes 500 of 1000, red 340, blue 150 and gold the last 10.
    const int draw = DrawPerMille();
    if (draw < 500)
        return Resource::TreasureKeyWhite;
    if (draw < 840)
        return Resource::TreasureKeyRed;
    return draw < 990 ? Resource::TreasureKeyBlue : Resource::TreasureKeyGold;
}

int lootFloor() {
    const GameData& data = GameData::Instance();
    return data.pFloor == Floors::TreasureRoom ? data.pTreasureBackupFloorNo : data.pFloor;
}

} // namespace

Loot::Loot(const Enemy& enemy_, const Creature* attacker_)
    : mEnemy(enemy_), mAttacker(attacker_), mFloor(lootFloor()), mIsElite(enemy_.IsRare() || enemy_.IsSpecial()),
      mGround(GameData::Instance().GetGroundContainer()) {}

bool Loot::Scatter() {
    dropRareFinds();
    dropAttackerBonuses();
    // The grade must be drawn before the rows, since `drawBackEnhancements` reads it for each
    // piece of equipment. One grade serves the whole kill.
    mGrade = drawGrade();

    bool leftChest = false;
    // Rows are independent of each other, so one monster may drop several things or nothing.
    for (const Master::LootRow& row : Master::Enemy::Drops[mEnemy.GetType()]) {
        if (!rolls(row) || !isOldEnoughFor({row.category, row.model}))
            continue;
        // `|=` doesn't short-circuit, so `placeChest` runs for a later chest row even when a chest
        // has already been left.
        if (row.IsChest())
            leftChest |= placeChest(Master::Treasure::Type{row.model});
        else if (GameItemPtr item = createItem(row))
            drop(std::move(item));
    }
    return leftChest;
}

void Loot::drop(GameItemPtr item_) const {
    DirectorMain::Instance().pDrops->Add(mEnemy.GetFootPos(), std::move(item_));
}

void Loot::dropResource(Resource type_) const {
    drop(GameItem::CreateWithResourceNoStack(type_, 1, mGround));
}

void Loot::dropRareFinds() const {
    // Both draws must succeed: 1 in 100 times 1 in 300 makes 1 in 30,000. The stone's slot number
    // carries the loot floor.
    if (draws(7, 100) && draws(77, 300)) {
        const GameItemPtr stone = GameItem::CreateWithResourceNoStack(Resource::EverTranstone, 1, mGround);
        stone->pSlotNum = mFloor;
        drop(stone);
    }
    // A slot falls once in 10,000 kills, or once in 1,000 from a rare or special monster. The key
    // below gains the same factor of ten, from 1 in 1,000 to 1 in 100.
    if (draws(1, 100) && draws(5, mIsElite ? 10 : 100))
        dropResource(Resource::SoulSlot);
    if (draws(3, mIsElite ? 100 : 1000))
        dropResource(drawKey());
}

void Loot::dropAttackerBonuses() const {
    // There may be no attacker, and then there is no status to read bonuses from.
    if (!mAttacker)
        return;
    const CreatureStatus& status = *mAttacker->pStatus;
    if (status.pDropHoneyProb > 0 && RollsUnder(status.pDropHoneyProb))
        dropResource(Resource::Honey);
    if (status.pDropStoneProb > 0 && RollsUnder(status.pDropStoneProb))
        dropResource(Resource::Iron);
}

Loot::Grade Loot::drawGrade() const {
    if (mEnemy.IsSpecial())
        return Grade::Sure;
    const int level = mEnemy.pStatusBase->pLevel;
    // The casts keep the fractions. At level 11 `good` is 2 and `excellent` 1.5, where
    // whole-number division would give 1 for the latter.
    const float good = static_cast<float>(level + 9) / 10;
    const float excellent = static_cast<float>(level + 19) / 20;
    // Special monsters have already returned, so a monster that is both special and rare is always
    // `Sure`. A rare one above level 1 gets at least `Chance`.
    if (mEnemy.IsRare())
        return level <= 1 ? Grade::None : RollsUnder(good) ? Grade::Sure : Grade::Chance;
    // The second draw is a fresh one, made when the first fails: 5 per mille for `Sure`, then 10
    // per mille of the rest for `Chance`.
    if (level <= 1)
        return DrawPerMille() < 5 ? Grade::Sure : DrawPerMille() < 10 ? Grade::Chance : Grade::None;
    return RollsUnder(excellent) ? Grade::Sure : RollsUnder(good) ? Grade::Chance : Grade::None;
}

/// A rare monster gets two to five tries at every row.
bool Loot::rolls(const Master::LootRow& row_) const {
    // Rare and special monsters leave no chests, whatever their table says.
    if (mIsElite && row_.IsChest())
        return false;
    // The first success ends the loop, so more tries raise the odds but not the number of drops. A
    // row of 300 per mille with three tries succeeds in about 66 percent of kills.
    for (int tries = mEnemy.IsRare() ? Random::Range(2, 6) : 1; tries > 0; --tries) {
        if (DrawPerMille() < row_.chance)
            return true;
    }
    return false;
}

bool Loot::placeChest(Master::Treasure::Type type_) const {
    using namespace Master::Treasure;
    const bool isBossChest = LogicType[type_] == BossLogic;
    // This comes on top of the row's own roll. A boss chest is certain when the monster has the
    // key; in other cases 1 in 100 rows that got this far leaves a chest.
    if (!(isBossChest && mEnemy.HasKey()) && !draws(1, 100))
        return false;
    // On deep floors, 5 percent of chests are swapped for the type of their depth band.
    // Subtracting 1 keeps floor `BossInterval` in the first band, and the `min` keeps floors
    // beyond the last band inside the table.
    if (Floors::IsDeep(mFloor) && DrawPerMille() < DeepChestPerMille)
        type_ = (isBossChest ? BossTypes : RareTypes)[std::min((mFloor - 1) / Floors::BossInterval, BandCount - 1)];
    const DirectorMain& director = DirectorMain::Instance();
    director.pTreasures->Add(type_, director.ReverseYPos(mEnemy.GetFootPos()));
    return true;
}

bool Loot::isOldEnoughFor(Master::Item::Kind kind_) const {
    // An item is held back when monster, item and too low a level all match one rule. A
    // `PoisonSlime` of level 10 gives no `PoisonDagger`, one of level 11 may, and pairs without a
    // rule pass.
    return std::ranges::none_of(LevelRules, [&](const LevelRule& rule) {
        return rule.enemy == mEnemy.GetType() && rule.item == kind_ && mEnemy.pStatusBase->pLevel < rule.level;
    });
}

GameItemPtr Loot::createItem(const Master::LootRow& row_) const {
    if (row_.category == Category::Gold) {
        // The dragon's bonus is a percentage: 25 turns 10 gold into 12.5, and the cast below cuts
        // that to 12. Without an attacker the amount stays as drawn.
        const float bonus = mAttacker ? static_cast<float>(mAttacker->pStatus->pGoldDropByDragon) / 100 : 0;
        const auto gold = static_cast<float>(Random::Range(row_.least, row_.most));
        return GameItem::CreateWithGold(static_cast<std::int64_t>((bonus + 1) * gold), mGround);
    }
    if (row_.category == Category::Soul)
        return GameItem::CreateWithSoul(row_.model, mGround);
    // At least one piece is given, even if the row's range yields zero.
    if (row_.category == Category::Resource)
        return GameItem::CreateWithResourceNoStack(row_.model, std::max(Random::Range(row_.least, row_.most), 1),
                                                   mGround);
    // Relies on the order of the enum, with the equipment categories lying from `Weapon` to `Acc`.
    // Other categories give null, which `Scatter` skips.
    if (row_.category < Category::Weapon || row_.category > Category::Acc)
        return nullptr;

    GameItemPtr equipment = GameItem::CreateWithEquip(row_.category, row_.model, mGround);
    equipment->Reroll();
    for (int count = drawBackEnhancements(); count > 0; --count)
        equipment->BackEnhance();
    return equipment;
}

/// The depth below the fixed floors adds to every chance, half as much with each further step.
int Loot::drawBackEnhancements() const {
    int depthShare = std::max(mFloor - Floors::LastFixed, 0);
    // `Chance` must first win a roll of 500 per mille plus the depth share, so 520 when 20 floors
    // below the fixed ones. `Sure` skips that roll.
    if (mGrade == Grade::None || (mGrade == Grade::Chance && DrawPerMille() >= depthShare + ChanceOfAnyPerMille))
        return 0;
    int count = 1;
    // The first failure ends the climb, so the count lies between 1 and 7. With a share of 20, the
    // steps of `Sure` are 510, 405, 127, 401, 200 and 500 per mille, as the share halves to 10, 5,
    // 2, 1 and 0.
    for (const int chance : mGrade == Grade::Sure ? SureSteps : ChanceSteps) {
        depthShare /= 2;
        if (DrawPerMille() >= depthShare + chance)
            break;
        ++count;
    }
    return count;
}

} // namespace Deepcall
