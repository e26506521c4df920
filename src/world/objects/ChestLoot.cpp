/*
 * Draws what a chest yields and hands it to the drops. Each row of the chest type's table is
 * rolled on its own, so one chest may give several items or none. A row that wins is created in
 * the ground container, where a drop's item has to be, and equipment is also rerolled and enhanced
 * according to the chest's picture and the depth.
 */
#include "world/objects/ChestLoot.hpp"

#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "creatures/CreatureStatus.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "world/objects/Drops.hpp"
#include "world/objects/Treasure.hpp"

namespace Deepcall {
namespace {

using Category = GameItem::Category;

// Marks a step that succeeds without a draw.
constexpr int Sure = -1;

/// By picture, the chance per mille of each further back-enhancement. The depth below the fixed floors adds to the
/// first in full, and to each later one half as much as to the one before.
// clang-format off
constexpr Master::Column<Treasure::ImageType, std::array<int, 7>, 4> GradeChances{{
    { 100,  200, 500, 200, 500, 200, 500},
    { 500,  200, 500, 200, 500, 200, 500},
    {Sure,  500, 400, 125, 400, 200, 500},
    {Sure, Sure, 400, 125, 400, 200, 500},
}};
// clang-format on

int drawGrade(Treasure::ImageType image_) {
    // On the fixed floors the depth is 0 and the table applies unchanged.
    const int depth = std::max(GameData::Instance().pFloor - Floors::LastFixed, 0);
    int grade = 0;
    for (const int chance : GradeChances[image_]) {
        // The first failure ends the draw, so the grade runs from 0 to 7. At depth 40 the row
        // {Sure, 500, 400, 125, ...} passes its first step, then needs draws below 520, 410 and
        // 130.
        if (chance != Sure && DrawPerMille() >= chance + (depth >> grade))
            break;
        ++grade;
    }
    return grade;
}

std::int64_t withGoldBonus(int gold_) {
    const Hero* leader = DirectorMain::Instance().pParty->GetLeader();
    // The bonus is a percentage: 25 turns 100 gold into 125, and a fraction is cut off. Without a
    // leader there is no bonus.
    const float bonus = leader ? static_cast<float>(leader->pStatus->pGoldDropByDragon) : 0;
    return static_cast<std::int64_t>((bonus / 100 + 1) * static_cast<float>(gold_));
}

GameItemPtr createEquipment(const Master::LootRow& row_, Treasure::ImageType image_, const GameContainerPtr& ground_) {
    GameItemPtr item = GameItem::CreateWithEquip(row_.category, row_.model, ground_);
    item->Reroll();
    // Each grade is one call of BackEnhance, made after the reroll.
    for (int grade = drawGrade(image_); grade > 0; --grade)
        item->BackEnhance();
    return item;
}

GameItemPtr createLoot(const Master::LootRow& row_, Treasure::ImageType image_) {
    const GameContainerPtr ground = GameData::Instance().GetGroundContainer();
    switch (row_.category) {
    case Category::Gold: return GameItem::CreateWithGold(withGoldBonus(Random::Range(row_.least, row_.most)), ground);
    case Category::Soul: return GameItem::CreateWithSoul(row_.model, ground);
    case Category::Resource:
        // A resource yields at least one unit, even when its range allows 0.
        return GameItem::CreateWithResourceNoStack(row_.model, std::max(Random::Range(row_.least, row_.most), 1),
                                                   ground);
    case Category::Weapon:
    case Category::Helm:
    case Category::Armor:
    case Category::Legs:
    case Category::Acc: return createEquipment(row_, image_, ground);
    // Other categories make nothing, and ThrowChestLoot passes over the null.
    default: return nullptr;
    }
}

} // namespace

void ThrowChestLoot(const Treasure& chest_) {
    for (const Master::LootRow& row : Master::Treasure::Items[chest_.pType]) {
        // With a chance of 300, a draw of 299 wins the row and a draw of 300 loses it.
        if (DrawPerMille() >= row.chance)
            continue;
        if (GameItemPtr item = createLoot(row, chest_.GetImageType()))
            DirectorMain::Instance().pDrops->Add(chest_.Object().Position(), std::move(item));
    }
}

} // namespace Deepcall
