/*
 * Sorts the monsters into depth blocks and answers which group a monster belongs to. One table row
 * is one block, with separate lists for normal, boss and special monsters. The queries search a
 * span of rows in one list, or one row in all three, so moving a monster to another row changes
 * their answers as well as where it can be met.
 */
#include "masterdata/Chaos.hpp"

#include "masterdata/Enemy.hpp"
#include "masterdata/Table.hpp"

#include <algorithm>

namespace Master::Chaos {
namespace {

using enum Enemy::Type;

// An `initializer_list` does not own its elements. Their arrays live as long as `Rows` itself,
// which is why the table stands at namespace scope and not inside a function.
struct Row {
    std::initializer_list<Enemy::Type> normal;
    std::initializer_list<Enemy::Type> boss;
    std::initializer_list<Enemy::Type> special;
};

// clang-format off
constexpr Row Rows[]{
  // normal                                                      boss                        special
    {{Slime, Rat, Zombie, Skeleton, Golem},                      {Bigpudy, SkeletonSoldier}, {HellSlime, BrokenGolem}},
    {{PoisonSlime, HellHound, Orc, OrcWarrior, OrcArcher},       {OrcLord},                  {OrcZombie, MotherOrc}},
    {{Blob, Spider, Gorm, SkeletonKnight, SkeletonMage},         {PetitDemon, DreadSpider},  {Peirugi, CurseSpider}},
    {{Snail, Hornet, DeathTrap, Wraith, Ghast},                  {Lynx, Gargoyle},           {AcidFang, GrimReaper}},
    {{DeathFrog, DarkWitch, Poltergeist, Kerberos, BlackKnight}, {Cyclops, FreshWall},       {Titan}},
    {{SandReaper, Troll},                                        {Kentauros},                {Minotauros}},
    {{RubyGolem, Demon},                                         {ArcDemon},                 {Saccubus}},
    {{LavaSlime, LavaLizard},                                    {Efreet},                   {Phoenix}},
    {{Guilotine, Undine, SapphireGolem},                         {FrostBear},                {Sasquatch}},
    {{},                                                         {},                         {}},
};
// clang-format on

constexpr int LastBlock = BlockCount - 1;

// Both ends are included, so the same number twice searches a single block. `first` and `last`
// must be valid blocks, 0 to 9.
bool standsIn(const Blocks& blocks, int first, int last, Enemy::Type type) {
    for (int block = first; block <= last; ++block) {
        if (std::ranges::count(blocks[block], type) > 0)
            return true;
    }
    return false;
}

// The role does not matter here: for block 7 a normal `LavaSlime`, the boss `Efreet` and the
// special `Phoenix` all match.
bool standsInAnyList(int block, Enemy::Type type) {
    return standsIn(BlockNormal, block, block, type) || standsIn(BlockBoss, block, block, type) ||
           standsIn(BlockSpecial, block, block, type);
}

} // namespace

// The row number becomes the block number, so rows 7 and 8 must stay the flame and ice monsters
// that `FlameBlock` and `IceBlock` point at.
constexpr Blocks BlockNormal = Pick{Rows, &Row::normal};
constexpr Blocks BlockBoss = Pick{Rows, &Row::boss};
constexpr Blocks BlockSpecial = Pick{Rows, &Row::special};

// Searches blocks 0 to 4: true for `Slime` in block 0, false for `Troll` in block 5.
bool IsChaosLoadNormalEnemy(Enemy::Type type_) {
    return standsIn(BlockNormal, 0, LastRoadBlock, type_);
}

bool IsChaosLoadBossEnemy(Enemy::Type type_) {
    return standsIn(BlockBoss, 0, LastRoadBlock, type_);
}

bool IsChaosLoadSpecialEnemy(Enemy::Type type_) {
    return standsIn(BlockSpecial, 0, LastRoadBlock, type_);
}

// Starts where the fixed floors' blocks end, so no block is searched by both this and
// `IsChaosLoadNormalEnemy`. The last block is empty and adds nothing yet.
bool IsChaosNormalEnemy(Enemy::Type type_) {
    return standsIn(BlockNormal, FirstDeepBlock, LastBlock, type_);
}

bool IsChaosBossEnemy(Enemy::Type type_) {
    return standsIn(BlockBoss, FirstDeepBlock, LastBlock, type_);
}

bool IsChaosSpecialEnemy(Enemy::Type type_) {
    return standsIn(BlockSpecial, FirstDeepBlock, LastBlock, type_);
}

bool IsFlameEnemy(Enemy::Type type_) {
    return standsInAnyList(FlameBlock, type_);
}

bool IsIceEnemy(Enemy::Type type_) {
    return standsInAnyList(IceBlock, type_);
}

} // namespace Master::Chaos
