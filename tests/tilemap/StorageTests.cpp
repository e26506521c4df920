/*
 * Checks that tile sets and maps survive a trip through text, that data in an old format is
 * brought up to date, and that damaged maps are refused. The round trips write an object, read it
 * back and write the copy again, so equal texts show that the copy kept what was written. The
 * checks after that look at links which the text alone cannot prove, such as a shared material or
 * the way from a collider back to its cell.
 */
#include "tilemap/storage/Storage.hpp"

#include "engine/physics/Collider.hpp"
#include "tilemap/MapFixture.hpp"
#include "tilemap/colliders/Collider2DExtensions.hpp"
#include "tilemap/editor/DelayCall.hpp"
#include "tilemap/edits/Stamp.hpp"

namespace Tessary {
namespace {

using Files = MapFixture;

TEST_F(Files, ATileSetComesBackWithEveryKindOfCollider) {
    box.size = {2, 1};
    box.physicsMaterial = std::make_shared<PhysicsMaterial>(PhysicsMaterial{"Rock"});
    floor->color = {0.25f, 1, 1, 1};
    auto& circle = floor->SetTileCollider<TileCircleCollider>();
    circle.radius = 0.3f;
    circle.physicsMaterial = box.physicsMaterial;
    set->AddTile()->SetTileCollider<TileEdgeCollider>().loop = false;
    set->AddTile()->SetTileCollider<TilePolygonCollider>().paths.resize(2);
    set->AddTile();

    const std::string text = Storage::Write(*set);
    const auto read = Storage::ReadTileSet(text, set->material);
    ASSERT_TRUE(read);
    EXPECT_EQ(Storage::Write(*read), text);
    EXPECT_EQ(read->FindTile(".")->color, floor->color);
    EXPECT_EQ(dynamic_cast<TileBoxCollider&>(*read->FindTile("#")->tileCollider()).size, box.size);
    // Compares pointers: a material shared by two tiles must come back as one object, not as two
    // equal copies.
    EXPECT_EQ(read->GetTile(0)->physicsMaterial(), read->GetTile(1)->physicsMaterial());
    EXPECT_EQ(read->GetTile(0)->physicsMaterial()->name, "Rock");
}

TEST_F(Files, AMapComesBackWithItsCellsCollidersAndStamps) {
    Draw({"##.", "# ."});
    Put({0, 0}, wall, true).SetVertexColor(1, 0, 2, Colors::Black);
    // The stamp takes the top row, "##.", so its last cell holds the floor tile.
    map.CreateStamp({0, 1}, 3, 1);
    map.SetSortingOrder(4);

    const std::string text = Storage::Write(map);
    const Map* read = Storage::ReadMap(text, set, GameObject::Create("Read"));
    ASSERT_TRUE(read);
    EXPECT_EQ(Storage::Write(*read), text);
    EXPECT_EQ(RowsOf(*read), RowsOf(map));
    const Cell& corner = *read->GetCell({0, 0});
    EXPECT_EQ(corner.partsID, map.GetCell({0, 0})->partsID);
    EXPECT_EQ(corner.GetVertexColor(1, 0, 2), Colors::Black);
    EXPECT_EQ(Collider2DExtensions::GetCell(*corner.cellObject()->Object().Get<Collider>()), &corner);
    EXPECT_EQ(read->GetStamp(0)->cells.back()->tile, floor);
}

TEST_F(Files, TheOldestVersionIsUpgradedOnTheFirstFrame) {
    DelayCall::Initialize();
    // Tile 1 has just the old collider flag and the cell just the old tile index. The checks come
    // after a step, since the upgrade is put off to the first frame.
    const auto old = Storage::ReadTileSet(R"({"_Tiles":[{},{"_IsColliderObsolete":true}]})", set->material);
    const Map* read = Storage::ReadMap(R"({"_Cells":[{"position":{"x":2,"y":3},"tileIDObsolete":1}]})", old,
                                       GameObject::Create("Read"));
    runtime.Step();
    EXPECT_EQ(read->GetTile({2, 3}), old->GetTile(1));
    EXPECT_TRUE(old->GetTile(1)->collider());
    EXPECT_TRUE(read->GetCell({2, 3})->collider);
}

TEST_F(Files, ADamagedMapIsRefused) {
    GameObject& object = GameObject::Create("Read");
    // In turn: a text that breaks off, a negative width, a huge height, a parts index of 7, a
    // chunk cell at x 16, and cells given both flat and in chunks. One object takes all six
    // attempts, so the last check shows that no refused read leaves a Map on it.
    for (const char* text : {"[", R"({"_Width":-1})", R"({"_Height":2000000000})", R"({"_Cells":[{"partsID":7}]})",
                             R"({"_Chunks":[[{"position":{"x":16}}]]})", R"({"_Cells":[{}],"_Chunks":[[{}]]})"})
        EXPECT_EQ(Storage::ReadMap(text, set, object), nullptr) << text;
    EXPECT_EQ(object.Get<Map>(), nullptr);
}

} // namespace
} // namespace Tessary
