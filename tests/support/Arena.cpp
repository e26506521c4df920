/*
 * Stages fights on top of Game. EnterRoom empties a floor, puts the party into the widest room and
 * keeps its middle in mCenter, from which Spawn and SpawnDummy measure; call it first, or their
 * offsets count from the world's origin. The static methods need no room, and work on whatever
 * game is running.
 */
#include "support/Arena.hpp"

#include "core/Layers.hpp"
#include "core/state/GameItem.hpp"
#include "engine/behaviour/BehaviourTree.hpp"
#include "engine/path/PathGrid.hpp"
#include "engine/physics/Physics.hpp"
#include "world/map/MapLoader.hpp"
#include "world/objects/Drops.hpp"
#include "world/objects/Stones.hpp"
#include "world/objects/Treasures.hpp"

namespace Deepcall::Testing {
namespace {

using Job = Master::Hero::Job;

/// Of those that the leader can walk to.
glm::ivec2 findWidestRoom() {
    const MapLoader& map = *Game::Director().pMapLoader;
    const auto fits = [&](Vec2 center, float side) {
        if (Physics::OverlapBox(center, {side, side}, Mask::Wall | Mask::Trigger))
            return false;
        // A path that ends short of the middle does not count, so the last point must be the
        // middle itself. The search starts at the leader, who must be on the floor by now.
        const std::vector<Vec2> way = map.pPathGrid->FindPath(Game::Leader().GetFootPos(), center);
        return !way.empty() && way.back() == center;
    };
    glm::ivec2 best{};
    float side = 1;
    for (int y = 0; y < map.GetMapYnum(); ++y) {
        for (int x = 0; x < map.GetMapXnum(); ++x) {
            // `side` is kept from cell to cell, so a later cell has to beat the best by two, and
            // the first of equals wins. In a room 5 wide the middle passes 3 and 5 and fails 7;
            // from then on only a room of 7 will do. If not even 3 fits anywhere, the answer is
            // cell (0, 0).
            for (; fits(Game::CellCenter({x, y}), side + 2); side += 2)
                best = {x, y};
        }
    }
    return best;
}

} // namespace

void Arena::EnterRoom(int floor_no_) {
    EnterFloor(floor_no_);
    Director().pEnemies->Clear();
    Director().pStones->Clear();
    Director().pTreasures->Clear();
    Director().pDrops->Clear();
    const glm::ivec2 cell = findWidestRoom();
    Director().pParty->SetPartyMapPosition(cell.x, cell.y);
    mCenter = CellCenter(cell);
    Step();
}

Hero& Arena::Recruit(Job job_, int level_) {
    using enum Master::Weapon::Type;
    constexpr Master::Hero::PerKind<Master::Weapon::Type> PlainWeapons{{Longsword, WoodRod, WoodenBow, WoodRod}};
    Hero& hero = Hire(job_, level_);
    Equip(hero, Defines::EquipLayer::Weapon, PlainWeapons[job_]);
    return hero;
}

void Arena::RecruitAllJobs(int level_) {
    // The leader stands for the job that is not in the list below. The new base values are copied
    // into the current status, which would otherwise keep those of the old level.
    Leader().calcBaseStatus(level_);
    Leader().pStatus->CopyVariableFrom(*Leader().pStatusBase);
    for (const Job job : {Job::Witch, Job::Archer, Job::Healer})
        Recruit(job, level_);
}

GameItemPtr Arena::Equip(Hero& hero_, Defines::EquipLayer layer_, Master::Item::Kind kind_) {
    // The piece stays in the first bag, and the hero is given only its id. So that bag needs a
    // free entry.
    GameItemPtr item = Give(kind_);
    hero_.SetEquipId(layer_, item->id);
    return item;
}

void Arena::Toughen(Creature& creature_) {
    // All three get the same figures. With only the current status changed, a copy from the base,
    // as in RecruitAllJobs, could bring the old HP back.
    for (const CreatureStatusPtr& status : {creature_.pStatusBase, creature_.pStatusEquiped, creature_.pStatus}) {
        status->pHp = status->pMaxHp = 10'000'000;
        status->pHpRecovValue = 0;
    }
}

Enemy& Arena::Spawn(Master::Enemy::Type type_, Vec2 offset_, int level_) const {
    return *Director().pEnemies->Add(type_, Director().ReverseYPos(mCenter + offset_), level_, false, false, false);
}

Enemy& Arena::SpawnDummy(Master::Enemy::Type type_, Vec2 offset_, int level_) const {
    Enemy& enemy = Spawn(type_, offset_, level_);
    enemy.Object().Get<BehaviourTree>()->SetGraph(nullptr);
    return enemy;
}

bool Arena::IsInWall(const Creature& creature_) {
    // Sunk in on every side, not only brushing it.
    constexpr float Depth = 0.3f;
    // With the feet at (5, 5) the corners lie at 4.7 and 5.3. A wall that begins at x = 5 covers
    // only two of them, and the answer is false.
    return std::ranges::all_of(
        std::array<Vec2, 4>{{{-Depth, -Depth}, {Depth, -Depth}, {-Depth, Depth}, {Depth, Depth}}}, [&](Vec2 corner) {
            return Physics::OverlapBox(creature_.GetFootPos() + corner, {0.01f, 0.01f}, Mask::Wall);
        });
}

} // namespace Deepcall::Testing
