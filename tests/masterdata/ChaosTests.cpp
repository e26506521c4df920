/*
 * Checks how the deep floors choose their layout, monsters and levels. The fixture sets up a
 * runtime with a party, and the tests then either script the random draws to pin one outcome or
 * sample thousands of spawn points to see the whole range. Monsters and levels are remembered per
 * floor and position in the shared GameData, so the helpers move to a new x for each point.
 */
#include "masterdata/Chaos.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/Runtime.hpp"
#include "masterdata/Enemy.hpp"
#include "support/TempFolder.hpp"
#include "world/map/MapInfo.hpp"

#include <gtest/gtest.h>

#include <set>

namespace Master::Chaos {
namespace {

using Deepcall::GameData;
using Deepcall::MapInfo;
using enum Defines::FloorType;
using enum Enemy::Type;

class DeepFloors : public testing::Test {
protected:
    /// The game state needs a director with a party to load. No frame runs, so the game never starts.
    DeepFloors() {
        auto& director = Engine::GameObject::Create("Director");
        director.Add<Deepcall::DirectorMain>().pParty = &director.Add<Deepcall::Party>();
    }

    /// The monster that a fresh spawn point gets from these draws, the last of which is its level.
    Enemy::Type Drawn(int floor, std::initializer_list<double> draws, bool special = false) {
        // The floor's info is fetched before the script is set, so that any drawing it involves
        // cannot use up the scripted values.
        GameData::Instance().GetMapInfo(floor);
        Engine::Random::Rules().Script(draws);
        const Enemy::Type type = GetAndCreateEnemyType(floor, ++mX, 0, false, special);
        // Draws left over would mean that the choice took another path than the test intends.
        EXPECT_EQ(Engine::Random::Rules().ScriptedLeft(), 0u);
        return type;
    }

    /// The levels at which each kind turns up on a floor of that type.
    std::map<Enemy::Type, std::set<int>> Census(int floor, Defines::FloorType type, bool boss) {
        // This changes the stored info of the floor, so the type applies to all the points below.
        GameData::Instance().GetMapInfo(floor)->pFieldType = type;
        std::map<Enemy::Type, std::set<int>> levels;
        for (int point = 0; point < 4000; ++point) {
            const Enemy::Type met = GetAndCreateEnemyType(floor, ++mX, 0, boss, false);
            levels[met].insert(GetEnemyLevel(floor, mX, 0));
        }
        return levels;
    }

private:
    Deepcall::Testing::TempFolder mFolder;
    // This uses mFolder, so it must stay declared after it; it is also destroyed first, while the
    // folder still exists.
    Engine::Runtime mRuntime{{.dataFolder = mFolder.Path()}};
    int mX = 0;
};

TEST_F(DeepFloors, TheLayoutFollowsDepthAndDraw) {
    // The draw counts on from the first row of the type: on floor 85 a draw of 4 gives row 34. On
    // floor 96 the one draw settles the type as well: 9 stays Normal, 10 is Flame at row 20 and 24
    // is Ice at row 39.
    const struct {
        int floor;
        double draw;
        Defines::FloorType type;
        int row;
    } cases[]{{74, 9, Normal, 9}, {75, 0, NormalBoss, 10},  {76, 0, Flame, 20},    {85, 4, FlameBoss, 34},
              {86, 0, Ice, 35},   {95, 1, IceBoss, 41},     {96, 9, Normal, 9},    {96, 10, Flame, 20},
              {96, 24, Ice, 39},  {100, 14, FlameBoss, 34}, {100, 15, IceBoss, 40}};
    for (const auto& [floor, draw, type, row] : cases) {
        SCOPED_TRACE(floor);
        Engine::Random::Rules().Script({draw});
        const MapInfo info = CalcMap(floor);
        EXPECT_EQ(info.pFieldType, type);
        EXPECT_EQ(calcDataIndex(info), row);
        EXPECT_EQ(info.pIsBoss, floor % 5 == 0);
    }
    EXPECT_EQ(calcDataIndex({.pFieldType = ChaosRoad, .pFieldIndex = 7}), 0);
}

TEST_F(DeepFloors, ArrivingTurnsAStrayIceBossRecordIntoIce) {
    // Floor 97 is no multiple of five and so no boss floor. The call rewrites the record it is
    // given and then answers for Ice, which is why the same layout index leads to another point
    // than on floor 100.
    MapInfo stray{.pFloorNo = 97, .pFieldType = IceBoss, .pFieldIndex = 1};
    EXPECT_EQ(GetTransPointUp(stray), (Point{20, 63}));
    EXPECT_EQ(stray.pFieldType, Ice);
    MapInfo proper{.pFloorNo = 100, .pFieldType = IceBoss, .pFieldIndex = 1};
    EXPECT_EQ(GetTransPointUp(proper), (Point{9, 55}));
}

TEST_F(DeepFloors, TheDepthBlockTruncatesTowardZero) {
    // From floor 56 on, ten floors make a block: 56 is in 5, 66 in 6 and 106 in 10. Block 4 is
    // longer and holds both 42 and 55.
    for (const auto& [floor, block] :
         {std::pair{1, -1}, {2, 0}, {41, 3}, {42, 4}, {55, 4}, {56, 5}, {66, 6}, {106, 10}})
        EXPECT_EQ(calcBlockIndex(floor), block) << "floor " << floor;
}

TEST_F(DeepFloors, APlainPointSometimesHoldsABossAndRarelyAGolem) {
    EXPECT_EQ(Drawn(56, {0, 0, 1}), Kentauros);
    EXPECT_EQ(Drawn(55, {0, 8, 1}), FreshWall) << "there is no deep boss yet";
    // A first draw of 20 still leads to the short path with one pick and a level. With 21 a golem
    // draw follows, where 10 is enough and 11 is not.
    EXPECT_EQ(Drawn(51, {20, 1, 1}), SkeletonSoldier);
    EXPECT_EQ(Drawn(52, {21, 10, 4, 1}), Golem);
    EXPECT_EQ(Drawn(52, {21, 11, 4, 1}), PoisonSlime);

    // The sapphire golem has its draw even where the flames keep it out.
    GameData::Instance().GetMapInfo(99)->pFieldType = Flame;
    EXPECT_EQ(Drawn(99, {21, 99, 99, 0, 28, 1}), LavaLizard);
}

TEST_F(DeepFloors, ASpecialBattleFavoursTheDeepestAndIsNotRemembered) {
    // The candidates are asked in turn. A draw of 249 accepts the first, while 250 passes on to
    // the next, so two refusals and a 0 end at the third, GrimReaper.
    EXPECT_EQ(Drawn(60, {249, 1}, true), Minotauros);
    EXPECT_EQ(Drawn(60, {250, 250, 0, 1}, true), GrimReaper);
    EXPECT_EQ(Drawn(60, {250, 250, 250, 0, 1}, true), HellSlime);
    EXPECT_TRUE(GameData::Instance().pChaosEnemyTypes.empty());
}

TEST_F(DeepFloors, APointKeepsItsMonsterAndLevel) {
    // The coordinate needs more than 32 bits, and the key below shows that it is kept whole.
    const std::int64_t far = std::int64_t{1} << 40;
    // A point that has no monster yet reports level 1.
    EXPECT_EQ(GetEnemyLevel(90, far, 30), 1);
    const Enemy::Type first = GetAndCreateEnemyType(90, far, 30, false, false);
    const int level = GameData::Instance().pChaosEnemyLevels.at("90_1099511627776_30");
    // Asking for a boss now changes nothing, because the stored monster wins.
    EXPECT_EQ(GetAndCreateEnemyType(90, far, 30, true, false), first);
    EXPECT_EQ(GetEnemyLevel(90, far, 30), level);
}

TEST_F(DeepFloors, LevelsDependOnFloorAndBlock) {
    const struct {
        int floor;
        Enemy::Type boss;
        std::pair<int, int> levels;
    } cases[]{{51, Bigpudy, {1, 10}},    {51, OrcLord, {1, 1}},     {60, Cyclops, {11, 20}},
              {60, Kentauros, {1, 5}},   {75, Kentauros, {21, 30}}, {75, ArcDemon, {1, 10}},
              {100, OrcLord, {91, 100}}, {100, FrostBear, {11, 20}}};
    for (const auto& [floor, boss, levels] : cases) {
        const std::set<int> seen = Census(floor, Normal, true).at(boss);
        // Only the lowest and highest level seen are compared, so both ends of the range must turn
        // up in the sample.
        EXPECT_EQ(std::pair(*seen.begin(), *seen.rbegin()), levels) << Enemy::Names[boss] << " on floor " << floor;
    }
}

TEST_F(DeepFloors, FlameAndIceKeepEachOthersMonstersOut) {
    for (const Defines::FloorType type : {Normal, Flame, FlameBoss, Ice, IceBoss}) {
        for (const bool boss : {false, true}) {
            const auto met = Census(500, type, boss);
            const auto any = [&](auto test) {
                return std::ranges::any_of(met, [&](auto& kind) { return test(kind.first); });
            };
            // The equality works both ways: the kind must be absent where it is barred and must
            // turn up everywhere else.
            EXPECT_EQ(any(IsIceEnemy), type != Flame && type != FlameBoss);
            EXPECT_EQ(any(IsFlameEnemy), type != Ice && type != IceBoss);
        }
    }
}

TEST_F(DeepFloors, TheTreasureRoomOfAFixedFloorStaysAtLevelOne) {
    Engine::Random::Rules().Script({14});
    // Had this call taken the 14, the next one would not have it to pick SkeletonMage.
    EXPECT_EQ(GetRandomEnemy(1, true).type, Slime) << "without a draw";
    const RandomEnemyInfo info = GetRandomEnemy(30, false);
    EXPECT_EQ(info.type, SkeletonMage);
    EXPECT_EQ(info.level, 1);
    EXPECT_GT(GetRandomEnemy(120, false).level, 1);
}

} // namespace
} // namespace Master::Chaos
