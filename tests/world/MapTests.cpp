/*
 * Loads floors and checks what the map builds from them: draw order, town buildings, signs, cages
 * with their colliders and path cells, and the state after a failed load. Damaged input is written
 * to a temporary copy of the dungeon bundle and loaded from there. The last test covers collider
 * outlines and needs no map.
 */
#include "world/WorldTest.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/base/Required.hpp"
#include "engine/path/PathGrid.hpp"
#include "engine/physics/Physics.hpp"
#include "support/Arena.hpp"
#include "tilemap/Map.hpp"
#include "world/map/VisibleCollider.hpp"

#include <fstream>

namespace Deepcall::Testing {
namespace {

using testing::HasSubstr;

using MapTest = WorldTest;

TEST_F(MapTest, LayersBeforeTheWallAreOverheadAndTheFirstIsOnTop) {
    const auto& layers = Map().pLayers;
    const auto* wall = Map().GetLayerWithName("wall");
    for (const auto& layer : layers) {
        if (!layer.pTessaryMap)
            continue;
        // Comparing addresses compares positions, as the layers lie in one contiguous array. The
        // order is the size minus the index: of 20 layers the first gets 20 and the last 1.
        EXPECT_EQ(layer.pTessaryMap->sortingLayerID(), &layer < wall ? SortLayer::MapOverhead : SortLayer::MapGround);
        EXPECT_EQ(layer.pTessaryMap->sortingOrder(), layers.data() + layers.size() - &layer) << layer.pName;
    }
}

TEST_F(MapTest, TheTownIsBuiltByHomeLevel) {
    const std::pair<int, std::vector<std::string>> cases[]{
        {1, {}},
        {2, {"shop_construct"}},
        {4, {"shop", "house_construct"}},
        {7, {"shop", "buyer", "bar_construct"}},
        {9, {"shop", "buyer", "bar", "alchemy"}},
        {10, {"shop", "buyer", "bar", "alchemy", "blacksmith"}},
    };
    for (const auto& [level, expected] : cases) {
        Data().pFieldLevel = level;
        EnterFloor(0);
        std::vector<std::string> built;
        // The names must stay in the order used by the expected lists, because the vectors are
        // compared element by element.
        for (const char* name :
             {"shop_construct", "shop", "house_construct", "buyer", "bar_construct", "bar", "alchemy", "blacksmith"}) {
            if (Map().GetLayerWithName(name)->pTessaryMap)
                built.emplace_back(name);
        }
        EXPECT_EQ(built, expected) << "level " << level;
    }
}

TEST_F(MapTest, ASignCoversItsLowerEdgeButNotItsUpperOne) {
    const auto& sign = Map().GetLayerWithName("sign")->pTiles.front();
    const Vec2 foot = Map().GetCellFoot(Vec2(sign.pXLoc, sign.pYLoc));
    EXPECT_EQ(Map().CheckHitSign(foot), sign.pText);
    // One unit above the foot is the upper edge, which already belongs to the next cell; counting
    // both edges would let stacked cells overlap.
    EXPECT_EQ(Map().CheckHitSign(foot + Vec2{0, 1}), std::nullopt);
}

TEST_F(MapTest, AMissingMapOrBundleIsLoggedAndLeavesNothingBehind) {
    for (const auto& [bundle, problem] : {std::pair("dungeon", "not found map : void"), {"void", "bundle : void"}}) {
        // A good floor is loaded first, so that anything the failed load doesn't clear is still
        // there to be noticed.
        EnterFloor(3);
        Map().Load(bundle, "void", false, false);
        Step(5);
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(problem)));
        EXPECT_EQ(Map().GetMapYnum(), 0);
        EXPECT_EQ(Map().Object().ChildCount(), 0);
        EXPECT_TRUE(Map().pEnemySpawn.empty());
        EXPECT_EQ(Map().pDownStairPos, Vec2{});
    }
}

TEST_F(MapTest, ADamagedFileIsRefusedOrBuiltWithoutHarm) {
    const TempFolder folder;
    std::filesystem::copy(Assets::FilePath("Bundles/dungeon", ""), folder.Path());
    AssetBundle bundle(folder.Path());
    const std::string whole = bundle.LoadBytes("floor001").value();
    const auto load = [&](const std::string& bytes) {
        // The stream is a temporary and closes at the end of this statement, so the bytes are on
        // disk before LoadFrom() reads them.
        std::ofstream(folder.Path() + "/damaged.map", std::ios::binary) << bytes;
        Map().LoadFrom(&bundle, "damaged", true);
        Step();
        return TakeErrors();
    };

    EXPECT_THAT(load(whole.substr(0, whole.size() - 1)), testing::ElementsAre(HasSubstr("damaged map")));
    EXPECT_EQ(Map().Object().ChildCount(), 0);

    // The tile sets come first, and what they say is trusted most.
    constexpr std::size_t HeadBytes = 120;
    // Bytes are replaced one at a time by their lowest and highest value, 240 loads in all. A load
    // may report an error or build a map with rows; an empty map without an error fails.
    for (std::size_t at = 0; at < HeadBytes; ++at) {
        for (const char value : {'\x00', '\xff'}) {
            std::string bytes = whole;
            bytes[at] = value;
            EXPECT_TRUE(!load(bytes).empty() || Map().GetMapYnum() > 0) << "silently empty at byte " << at;
        }
    }
}

TEST_F(MapTest, ALeaderWhoResumesInACageBarCanStepOut) {
    constexpr glm::ivec2 Bar{29, 18};
    int waysOut = 0;
    for (const Key key : {Key::Up, Key::Down, Key::Left, Key::Right}) {
        JumpTo(25, Bar.x, Bar.y);
        Settle();
        Director().pEnemies->Clear();
        ASSERT_TRUE(Arena::IsInWall(Leader()));
        HoldKey(key, 30);
        // Adds 1 for a direction that led out of the bar. Two of the four are enough, since
        // neighbouring bars may block the rest.
        waysOut += !Arena::IsInWall(Leader());
    }
    EXPECT_GE(waysOut, 2);
}

TEST_F(MapTest, CagesFallWithTheLastKeyCarrier) {
    EnterFloor(5);
    const auto bar = Map().GetLayerWithName("cage")->pTiles.front();
    const Vec2 center = Map().GetCellCenter(Vec2(bar.pXLoc, bar.pYLoc));
    ASSERT_FALSE(Director().pEnemies->IsAllKeyDead());
    EXPECT_TRUE(Physics::OverlapBox(center, {0.5f, 0.5f}, Mask::Wall));
    EXPECT_FALSE(PathGrid::Main()->IsOpen(center));
    EXPECT_THAT(Music(), HasSubstr("BossFloor"));

    for (const auto& monster : Monsters())
        Kill(*monster);
    // The collider and the path cell are checked separately: if just one were cleared, walkers
    // would either be stopped by nothing visible or never route through.
    EXPECT_FALSE(Physics::OverlapBox(center, {0.5f, 0.5f}, Mask::Wall));
    EXPECT_TRUE(PathGrid::Main()->IsOpen(center));
    EXPECT_THAT(Music(), testing::EndsWith("MusicFloor"));

    EnterFloor(5);
    EXPECT_TRUE(PathGrid::Main()->IsOpen(center)) << "the carrier's point is still cooling down";
}

TEST_F(MapTest, OnlyAnEnabledColliderIsOutlined) {
    GameObject& object = GameObject::Create("Box");
    // Added before the box, so the collider has to be looked up later than at creation.
    const auto& visible = object.Add<VisibleCollider>();
    auto& box = object.Add<BoxCollider>();
    EXPECT_EQ(Required(visible.OnDrawGizmos()).color, (Color{1, 0, 0}));
    box.SetEnabled(false);
    EXPECT_FALSE(visible.OnDrawGizmos());
}

} // namespace
} // namespace Deepcall::Testing
