/*
 * Fills a floor with its monsters and reacts to their deaths. Ordinary and deep floors go through
 * spawn points, which are vacated at a death, while the treasure room keeps its monsters in two
 * maps of the game data and erases them as they die. In both cases the cages open once no key
 * carrier is left, and each death may begin an encounter.
 */
#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/enemies/Enemy.hpp"
#include "masterdata/Chaos.hpp"
#include "world/map/MapLoader.hpp"
#include "world/spawn/SpawnPoint.hpp"

#include <fmt/format.h>

namespace Deepcall {
namespace {

/// Where the game draws the monsters, a row of this kind asks for a boss.
constexpr int BossMark = 2;

// The points of the deep floors: chances per mille, and the bounds of the cool-downs in seconds.
constexpr int DeepChance = 800;
// At 1000 per mille the draw cannot fail, so a key carrier never stays away through bad luck.
constexpr int DeepKeyChance = 1000;
constexpr int DeepCoolLeast = 1000;
constexpr int DeepCoolSpread = 10000;
constexpr int DeepKeyCoolLeast = 5000;
// An upper bound, unlike DeepCoolSpread, which is added to its least value.
constexpr int DeepKeyCoolBound = 20000;

/// Fills in what a deep floor's map leaves open.
EnemyRow drawDeepRow(EnemyRow row_, int floor_no_, int key_cool_time_) {
    row_.coolDown = row_.hasKey ? key_cool_time_ : DeepCoolLeast + Random::Range(0, DeepCoolSpread);
    // The map's mark in `kind` is read for the boss test first and then replaced by the kind of
    // monster drawn.
    row_.kind =
        static_cast<int>(Master::Chaos::GetAndCreateEnemyType(floor_no_, row_.x, row_.y, row_.kind == BossMark, false));
    row_.chance = row_.hasKey ? DeepKeyChance : DeepChance;
    return row_;
}

std::string treasureRoomKey(const EnemyRow& row_) {
    // A row at x 3 and y 5 becomes "3_5". The separator keeps 1 and 23 apart from 12 and 3.
    return fmt::format("{}_{}", row_.x, row_.y);
}

void drawTreasureRoomEnemies(GameData& data_, const std::vector<EnemyRow>& rows_) {
    // Cleared first, so that nothing is left over from an earlier draw. Both maps get the same
    // keys, and spawning needs a key in both.
    data_.pTreasureEnemyTypes.clear();
    data_.pTreasureEnemyLevels.clear();
    for (const EnemyRow& row : rows_) {
        const auto [type, level] = Master::Chaos::GetRandomEnemy(data_.pTreasureBackupFloorNo, row.kind == BossMark);
        data_.pTreasureEnemyTypes[treasureRoomKey(row)] = type;
        data_.pTreasureEnemyLevels[treasureRoomKey(row)] = level;
    }
}

void placeEnemy(const EnemyRow& row_, Master::Enemy::Type type_, int level_, Enemy::OnDeadDelegate on_dead_) {
    Enemies& enemies = *DirectorMain::Instance().pEnemies;
    if (Enemy* enemy = enemies.Add(type_, Vec2(row_.x, row_.y), level_, row_.hasKey, false, false))
        enemy->pOnDeadDelegate = std::move(on_dead_);
}

/// Answers whether no key carrier is left.
bool openCagesIfCleared() {
    const DirectorMain& director = DirectorMain::Instance();
    const bool cleared = director.pEnemies->IsAllKeyDead();
    if (cleared)
        director.pMapLoader->RemoveAllCage(true);
    return cleared;
}

} // namespace

void DirectorMain::spawnEnemies() {
    const int floor = GameData::Instance().pFloor;
    if (floor == Floors::TreasureRoom)
        return spawnEnemiesTreasureRoom();
    if (pMapLoader->pEnemySpawn.empty())
        return;

    const bool deep = Floors::IsDeep(floor);
    // One value for the whole floor, so its key carriers share the same cool-down instead of each
    // drawing their own.
    const int keyCoolTime = deep ? Random::Range(DeepKeyCoolLeast, DeepKeyCoolBound) : 0;
    for (const EnemyRow& mapRow : pMapLoader->pEnemySpawn) {
        const EnemyRow row = deep ? drawDeepRow(mapRow, floor, keyCoolTime) : mapRow;
        const int level = deep ? Master::Chaos::GetEnemyLevel(floor, row.x, row.y) : 1;
        const SpawnPoint point(SpawnPoint::Kind::Enemy, floor, {row.x, row.y}, row.coolDown);
        if (!point.Populate([&] { return DrawPerMille() < row.chance; }))
            continue;
        // The point and the level are captured by value, since the handler outlives this turn of
        // the loop.
        placeEnemy(row, Master::Enemy::Type{row.kind}, level, [this, point, level](Enemy& dead) {
            point.Vacate();
            // This comes before drawEncounter, so the floor's music is dealt with before a new
            // encounter can be staged. During a running encounter the music is left alone.
            if (openCagesIfCleared() && !isInEncounter())
                resumeFloorMusic();
            drawEncounter(dead, level, GameData::Instance().pSpawnUp);
        });
    }
    // Needed for a floor on which no key carrier was placed: no death would come to open its
    // cages.
    openCagesIfCleared();
}

void DirectorMain::spawnEnemiesTreasureRoom() {
    GameData& data = GameData::Instance();
    const std::vector<EnemyRow>& rows = pMapLoader->pEnemySpawn;
    // The rows are tested first, so a map without any does not use up the request for a new draw.
    if (!rows.empty() && std::exchange(data.pNeedTreasureEnemyLotting, false))
        drawTreasureRoomEnemies(data, rows);

    for (const EnemyRow& row : rows) {
        const std::string key = treasureRoomKey(row);
        // A monster already defeated has been erased from the maps, and its row stays empty until
        // the next draw.
        if (!data.pTreasureEnemyTypes.contains(key) || !data.pTreasureEnemyLevels.contains(key))
            continue;
        const int level = data.pTreasureEnemyLevels.at(key);
        placeEnemy(row, data.pTreasureEnemyTypes.at(key), level, [this, key, level](Enemy& dead) {
            GameData::Instance().pTreasureEnemyTypes.erase(key);
            GameData::Instance().pTreasureEnemyLevels.erase(key);
            openCagesIfCleared();
            // Passes 0, so the player's raise does not count for beginning an encounter here.
            drawEncounter(dead, level, 0);
        });
    }
    openCagesIfCleared();
}

} // namespace Deepcall
