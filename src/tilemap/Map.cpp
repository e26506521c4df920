/*
 * Runs a map's life, from waking through the frame's late update to its teardown, and finds cells
 * across all maps. Awake enters the map in a list kept per game, which the static look-ups walk,
 * and OnDestroy takes it out again. Start first brings stored data up to the current version.
 * AllClear and DestroySubComponents both record the map in the edit history and then empty it
 * through destroyAllCells.
 */
#include "tilemap/Map.hpp"

#include "engine/base/Debug.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tilemap/Chunk.hpp"
#include "tilemap/colliders/MapCollider.hpp"
#include "tilemap/editor/ComponentUtility.hpp"
#include "tilemap/edits/Stamp.hpp"

namespace Tessary {
namespace {

/// Version 0 named tiles by number; version 200 still kept the cells in one flat list.
constexpr int FlatListVersion = 200;

std::vector<Map*>& allMaps() {
    struct Woken {
        std::vector<Map*> maps;
    };
    return PerGame<Woken>().maps;
}

} // namespace

// Defined here, where Stamp is a complete type: the header only declares it, and the unique_ptrs
// in mStamps need its destructor.
Map::Map() = default;

Map::~Map() = default;

int Map::mapCount() {
    return static_cast<int>(allMaps().size());
}

Map* Map::GetMap(int index) {
    Map* map = allMaps().at(index);
    // Maps that are not running keep their index and are counted by mapCount, so a loop over the
    // indices must expect null.
    return map->IsRunning() ? map : nullptr;
}

std::optional<Map::CellResult> Map::FindCell(Vec2 worldPos) {
    const std::vector<CellResult> results = FindCells(worldPos);
    // Where maps overlap, the one that woke first wins.
    return results.empty() ? std::nullopt : std::optional(results.front());
}

std::vector<Map::CellResult> Map::FindCells(Vec2 worldPos) {
    std::vector<CellResult> results;
    for (Map* map : allMaps()) {
        if (Cell* cell = map->IsRunning() ? map->GetCellFromWorldPos(worldPos) : nullptr)
            results.push_back({map, cell});
    }
    return results;
}

Cell* Map::FindCell(const Collider& collider) {
    for (const Map* map : allMaps()) {
        if (Cell* cell = map->GetCellFromCollider(collider))
            return cell;
    }
    return nullptr;
}

void Map::Awake() {
    allMaps().push_back(this);
    // Chunk::initialize chooses between renderer and graphic by this flag, so it has to be settled
    // before the first chunk is made.
    isCanvas = Object().Get<RectTransform>() != nullptr;
    UpdateCanvasPosition();
    if (mTileSet && mTileSet->material)
        mCachedColor = mTileSet->material->color;
}

void Map::Start() {
    // Comes first, so that the loops below also reach the chunks and merged colliders that exist
    // after an upgrade.
    UpdateSerialize();
    for (Chunk* chunk : mChunks)
        chunk->UpdateHideFlags();
    for (MapCollider* merged : mMapColliders) {
        if (merged)
            merged->UpdateHideFlags();
    }
}

void Map::OnDisable() {
    // An inactive or destroyed object silences its children and colliders by itself.
    if (!IsEnabled())
        ChangeEnable(false);
}

void Map::LateUpdate() {
    UpdateMapCollider();
    Repaint();
    UpdateCanvasPosition();
}

void Map::OnDestroy() {
    DestroySubComponents();
    // The list holds plain pointers, so a map must leave it before its memory is freed.
    std::erase(allMaps(), this);
}

void Map::ChangeEnable(bool enable) {
    for (Chunk* chunk : mChunks)
        chunk->ChangeEnable(enable);
    for (MapCollider* merged : mMapColliders) {
        if (merged)
            merged->ChangeEnable(enable);
    }
}

void Map::RegisterComplete(std::string_view name) {
    ComponentUtility::RegisterCompleteObjectUndo(*this, name);
    for (Chunk* chunk : mChunks)
        ComponentUtility::RegisterCompleteObjectUndo(*chunk, name);
    for (MapCollider* merged : mMapColliders) {
        if (merged)
            ComponentUtility::RegisterCompleteObjectUndo(*merged, name);
    }
}

void Map::DestroySubComponents() {
    // Recorded while the lists are still full, since RegisterComplete finds the chunks and merged
    // colliders through them.
    RegisterComplete("Remove Component");
    destroyAllCells();
    if (MeshRenderer* renderer = Live(obsolete.dummyRenderer))
        ComponentUtility::Destroy(*renderer);
}

void Map::AllClear() {
    RegisterComplete("All Clear");
    destroyAllCells();
    ComponentUtility::SetDirty(*this);
}

void Map::destroyAllCells() {
    // The map is empty before the first destroy callback runs, since a callback may edit it.
    const auto chunks = std::exchange(mChunks, {});
    const auto mapColliders = std::exchange(mMapColliders, {});
    mChunkDic.clear();
    ClearDictionaries();
    // Chunk::Destroy marks the chunk as torn down, so its OnDestroy does not call back into
    // forgetChunk. The loop runs over the local copy, which no callback can alter.
    for (Chunk* chunk : chunks)
        chunk->Destroy();
    for (MapCollider* merged : mapColliders) {
        if (merged)
            merged->Destroy();
    }
}

void Map::UpdateSerialize() {
    // The steps chain, each leaving the version that the next one tests: 0 becomes 200 and then
    // 210, while 200 takes just the second step. Any other number, such as 150, is logged and its
    // data left alone. A new map also starts at 0 and passes through both with an empty list.
    if (serializeVersion == 0)
        upgradeFromVersion0();
    if (serializeVersion == FlatListVersion)
        upgradeFromVersion200();
    if (serializeVersion == kCurrentSerializeVersion)
        ComponentUtility::SetDirty(*this);
    else
        Debug::Log("unknown version of a stored tile map : {}", serializeVersion);
}

void Map::upgradeFromVersion0() {
    for (const auto& cell : obsolete.cells) {
        cell->map = this;
        if (mTileSet)
            mTileSet->ReattachCell(*cell);
    }
    if (MeshRenderer* renderer = Live(std::exchange(obsolete.dummyRenderer, {})))
        ComponentUtility::DestroyImmediate(*renderer);
    // A map made at run time has nothing to upgrade, and is spared a second meshing.
    if (!obsolete.cells.empty())
        SetDirty(false);
    // The cells stay in `obsolete` for the next step, which moves them into the map.
    serializeVersion = FlatListVersion;
}

void Map::upgradeFromVersion200() {
    // The stored list is emptied before the first cell is adopted, and each cell's ownership
    // passes to AdoptCell, so a second run would find nothing to adopt.
    for (auto& cell : std::exchange(obsolete.cells, {}))
        AdoptCell(std::move(cell));
    serializeVersion = kCurrentSerializeVersion;
}

} // namespace Tessary
