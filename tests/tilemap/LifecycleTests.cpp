/*
 * Checks how maps, chunks, cells and their objects come and go, how old stored data is brought up
 * to date, and the helpers used by editing tools. Destruction and delayed work take effect as
 * frames pass, so most tests act, call `runtime.Step()` and only then look. Several act in
 * between, because a late effect must not hit something newer.
 */
#include "engine/base/Debug.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "tilemap/MapFixture.hpp"
#include "tilemap/colliders/MapCollider.hpp"
#include "tilemap/editor/DelayCall.hpp"
#include "tilemap/editor/SortingLayer.hpp"

namespace Tessary {
namespace {

using Lifecycle = MapFixture;
using StoredData = MapFixture;
using Tools = MapFixture;
using testing::ElementsAre;

TEST_F(Lifecycle, ACellObjectDestroyedFromOutsideTakesItsTileAlong) {
    Put({0, 0}, wall, true);
    Put({1, 0}, wall, true).cellObject()->Object().Destroy();
    // Here only the component is destroyed, not its object, and the tile stays.
    Put({5, 0}, wall, true).cellObject()->Destroy();
    Put({7, 0}, wall, true).cellObject()->Object().Destroy();
    // Put before the frame ends: the old object's destruction must not take this newer tile along.
    Put({7, 0}, floor, true);
    runtime.Step();
    EXPECT_EQ(RowsOf(map).back(), "#    # .        ");
    EXPECT_EQ(PartsAt({0, 0}), "4444");
}

TEST_F(Lifecycle, ADestroyedMapTellsEachCellOnceAndRetilesNothing) {
    map.FillTile({0, 0}, 2, 1, wall, 0, true, true);
    std::vector<int> partsSeen;
    std::vector<int> partsBefore;
    for (Cell* cell : map.GetCells()) {
        partsBefore.push_back(cell->partsID);
        cell->destroyCallback.Add([&](Cell& leaving) { partsSeen.push_back(leaving.partsID); });
    }
    map.Object().Destroy();
    runtime.Step();
    // Had the map retiled while it was being taken down, the second cell would report other parts
    // than before. The comparison also catches a cell told twice or not at all.
    EXPECT_EQ(partsSeen, partsBefore);
    EXPECT_EQ(Map::mapCount(), 0);
}

TEST_F(Lifecycle, AMapTakenOffItsObjectLeavesNothingBehind) {
    Put({0, 0}, wall, true);
    Put({1, 0}, wall);
    GameObject& object = map.Object();
    // Only the component goes. The object lives on, so the map has to clear away its children and
    // colliders itself.
    map.DestroyComponent();
    runtime.Step();
    EXPECT_EQ(object.ChildCount(), 0);
    EXPECT_EQ(object.Get<Collider>(), nullptr);
}

TEST_F(Lifecycle, AChunkDestroyedFromOutsideTakesItsCellsAlong) {
    map.GetChunk(Put({0, 0}, wall, true))->Object().Destroy();
    runtime.Step();
    EXPECT_EQ(map.GetCell(Point2::zero), nullptr);
    EXPECT_EQ(map.Object().ChildCount(), 0);
}

TEST_F(Lifecycle, ANewColliderBlocksNeitherOnADisabledMapNorAfterItsChunkIsGone) {
    map.SetEnabled(false);
    EXPECT_FALSE(Put({0, 0}, wall).collider->IsRunning());
    box.isCombine = true;
    // Put again, so that the cell goes over from its own collider to the merged one.
    Put({0, 0}, wall);
    const PolygonCollider& polygon = *map.GetMapCollider(0)->polygonCollider();
    EXPECT_FALSE(polygon.IsRunning());

    map.SetEnabled(true);
    runtime.Step();
    EXPECT_EQ(polygon.Paths().size(), 1u);
    map.GetChunk(0)->Object().Destroy();
    runtime.Step();
    runtime.Step();
    // The merged collider lies outside the chunk and outlives it, so it has to be emptied once the
    // cells are gone.
    EXPECT_TRUE(polygon.Paths().empty());
}

TEST_F(Lifecycle, ACopiedCellObjectKeepsItsComponentsAndChildren) {
    struct Trap : Component {
        // Copying an object relies on its components adding themselves to the clone.
        void CloneOnto(GameObject& object) const override { object.Add<Trap>(); }
    };
    GameObject& object = Put({3, 1}, wall, true).cellObject()->Object();
    object.Add<Trap>();
    object.AddChild("Sensor").Add<CircleCollider>(2.0f);

    Map& copy = NewMap();
    copy.Copy(map);
    const GameObject& clone = copy.GetCell({3, 1})->cellObject()->Object();
    EXPECT_NE(clone.Get<Trap>(), nullptr);
    // The cell's collider must not appear twice, once cloned and once built for the new cell. The
    // child's circle is not counted here.
    EXPECT_EQ(clone.GetAll<Collider>().size(), 1u);
    EXPECT_EQ(clone.FindChild("Sensor")->Get<CircleCollider>()->Radius(), 2);
}

TEST_F(Lifecycle, ADestroyCallbackMayEditTheMap) {
    Draw({"####"});
    map.GetCell({2, 0})->destroyCallback.Add([&](Cell& cell) {
        // The cell is already on its way out, so removing it again changes nothing.
        EXPECT_FALSE(map.RemoveTile(&cell, true));
        // This cell is also cut off by the same resize, which therefore must cope with cells
        // vanishing while it works.
        map.RemoveTile({3, 0}, true);
    });
    map.Resize(2, 1, Map::HorizontalPivot::Left, Map::VerticalPivot::Bottom);
    EXPECT_EQ(map.cellCount(), 2);

    map.GetCell({1, 0})->destroyCallback.Add([&](Cell&) { map.AllClear(); });
    // The callback clears the whole map in the middle of the removal, which must still finish and
    // answer true.
    EXPECT_TRUE(map.RemoveTile({1, 0}, true));
    runtime.Step();
    EXPECT_EQ(map.cellCount(), 0);
}

TEST_F(StoredData, TheOldestMapsGetTheirTilesAndChunksOnTheFirstFrame) {
    set->OnAfterDeserialize();
    map.obsolete.cells.push_back(std::make_unique<Cell>(nullptr, Point2{2, 3}, nullptr));
    // Neither a map nor a tile is set, only the number 1, the wall's place in the set.
    map.obsolete.cells.back()->tileIDObsolete = 1;
    map.obsolete.dummyRenderer = &map.Object().Add<MeshRenderer>();
    runtime.Step();
    EXPECT_EQ(map.serializeVersion, Map::kCurrentSerializeVersion);
    EXPECT_EQ(map.GetTile({2, 3}), wall);
    EXPECT_EQ(map.GetChunk(0)->cachedMesh().Vertices().size(), 4u);
    EXPECT_EQ(map.Object().Get<MeshRenderer>(), nullptr);
}

TEST_F(StoredData, AMapOfAnUnknownVersionIsLeftAlone) {
    map.serializeVersion = 150;
    map.obsolete.cells.push_back(std::make_unique<Cell>(&map, Point2{2, 3}, wall));
    runtime.Step();
    // The version is left as well, so the stored data is not marked as converted.
    EXPECT_EQ(map.serializeVersion, 150);
    EXPECT_EQ(map.cellCount(), 0);
}

TEST_F(StoredData, TheOldestTilesGetABoxOnTheNextFrame) {
    Tile* newer = set->AddTile();
    newer->serializeVersion = 150;
    for (Tile* tile : {floor, newer, wall}) {
        tile->obsolete = {.isCollider = true, .isTrigger = true};
        tile->OnAfterDeserialize();
    }
    // Removed while its conversion is still waiting, so the delayed call has to cope with a tile
    // that is gone.
    set->RemoveTile(wall);
    DelayCall::Initialize();
    // The box is not added at once, but by a delayed call on the next frame.
    EXPECT_FALSE(floor->collider());
    runtime.Step();
    EXPECT_TRUE(floor->isTrigger());
    EXPECT_FALSE(newer->collider());
    // Unlike a map, a tile of an unknown version is marked as current, though it gets no box.
    EXPECT_EQ(newer->serializeVersion, Tile::kCurrentSerializeVersion);
    EXPECT_EQ(set->IndexOfTile(newer), 1);
}

TEST_F(Tools, TileComponentsAreFoundByBaseClassAndKeepTheirOrder) {
    struct Hazard : TileComponent {};
    struct Lava : Hazard {};
    struct Note : TileComponent {};
    auto& hazard = floor->AddComponent<Hazard>();
    auto& note = floor->AddComponent<Note>();
    // Added through another component, it still lands on the same tile, after `note`.
    auto* lava = note.AddComponent<Lava>();

    floor->MoveComponent(0, 2);
    // The order is now note, lava, hazard, and a search by base class follows it.
    EXPECT_THAT(floor->GetComponents<Hazard>(), ElementsAre(lava, &hazard));
    EXPECT_THROW(floor->MoveComponent(0, 3), std::out_of_range);
    floor->RemoveComponent(lava);
    EXPECT_EQ(note.GetComponent<Hazard>(), &hazard);
}

TEST_F(Tools, HistoryHooksHearOfEditsOnlyInsideAnEditor) {
    std::vector<std::string_view> actions;
    ComponentUtility::hooks().editorRecordObject = [&](Entity&, std::string_view name) { actions.push_back(name); };
    Put({0, 0}, floor);
    {
        const ComponentUtility::InEditorScope scope;
        map.PutTile({0, 0}, floor, 7, {}, false, true, false);
    }
    Put({1, 0}, floor);
    EXPECT_THAT(actions, ElementsAre("Put Tile"));
}

TEST_F(Tools, WhatTheMapOwnsIsHiddenOrLocked) {
    const Cell& withObject = Put({0, 0}, wall, true);
    const Cell& bare = Put({1, 0}, wall);
    // Wrong flags on purpose: the next frame has to set them right.
    bare.collider->pHideFlags = {.notEditable = true};
    runtime.Step();
    EXPECT_EQ(map.GetChunk(0)->Object().pHideFlags, HideFlags{.hiddenInTree = true});
    EXPECT_EQ(withObject.cellObject()->Object().pHideFlags, HideFlags{.notMovable = true});
    EXPECT_EQ(withObject.collider->pHideFlags, HideFlags{.notEditable = true});
    EXPECT_EQ(bare.collider->pHideFlags, HideFlags{.hiddenInPanel = true});
}

TEST_F(Tools, DelayedCallsRunOnceInOrderUnlessTakenBack) {
    std::string ran;
    const int first = DelayCall::AddListener([&] {
        ran += 'a';
        // Added while the calls are running, so it waits for the next round; otherwise the first
        // would already give "acd".
        DelayCall::AddListener([&] { ran += 'd'; });
    });
    DelayCall::RemoveListener(DelayCall::AddListener([&] { ran += 'b'; }));
    DelayCall::AddListener([&] { ran += 'c'; });
    DelayCall::Initialize();
    runtime.Step();
    EXPECT_EQ(ran, "ac");
    // This call has already run. Taking it back must do nothing, and above all must not drop the
    // one that is waiting.
    DelayCall::RemoveListener(first);
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(ran, "acd");
}

TEST_F(Tools, ASecondSortingLayerRemovesItself) {
    std::vector<std::string> lines;
    const Debug::Sink previous = Debug::SetSink([&](Debug::Level, std::string_view line) { lines.emplace_back(line); });
    GameObject& object = GameObject::Create("Banner");
    auto& first = object.Add<SortingLayer>();
    object.Add<SortingLayer>();
    // Put back before the checks, since the sink refers to the local `lines`.
    Debug::SetSink(previous);
    EXPECT_THAT(object.GetAll<SortingLayer>(), ElementsAre(&first));
    EXPECT_THAT(lines, ElementsAre("Can't add the Component for SortingLayer Component already exists!"));
}

} // namespace
} // namespace Tessary
