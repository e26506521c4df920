/*
 * Keeps a block of cells together with the child object that shows them. Create adds the component
 * first and then lets initialize pick a renderer or a graphic, both of which show the one cached
 * mesh. Adding or removing a cell only sets `dirty`; the quads change when UpdateMesh is called.
 * Teardown may start at Destroy or at OnDestroy, and mTornDown makes it run once.
 */
#include "tilemap/Chunk.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tilemap/CellObject.hpp"
#include "tilemap/ChunkGraphic.hpp"
#include "tilemap/ChunkMesher.hpp"
#include "tilemap/Map.hpp"
#include "tilemap/editor/ComponentUtility.hpp"

namespace Tessary {

Chunk::Chunk(Map& map, Point2 at) : position(at), mMap(&map) {}

Chunk& Chunk::Create(Map& map, Point2 position) {
    GameObject& object = map.Object().AddChild("Chunk " + position.ToString());
    object.pLayer = map.Object().pLayer;
    object.pHideFlags.hiddenInTree = true;
    auto& chunk = object.Add<Chunk>(map, position);
    chunk.initialize();
    ComponentUtility::RegisterCreatedObjectUndo(object, "Create Chunk");
    return chunk;
}

void Chunk::initialize() {
    if (mMap->isCanvas) {
        Object().Add<RectTransform>();
        mChunkGraphic = &Object().Add<ChunkGraphic>(*this);
        UpdateCanvasPosition();
    } else {
        mRenderer = &Object().Add<MeshRenderer>();
        // UpdateMesh refills this same mesh in place, so the renderer is not handed another one
        // after an edit.
        mRenderer->pMesh = mCachedMesh;
    }
    SetSorting(mMap->sortingLayerID(), mMap->sortingOrder());
    // A chunk made while the map is switched off starts hidden.
    Object().SetActive(mMap->IsEnabled());
}

MeshRenderer* Chunk::renderer() const {
    return Live(mRenderer);
}

ChunkGraphic* Chunk::graphic() const {
    return Live(mChunkGraphic);
}

Cell& Chunk::AddCell(std::unique_ptr<Cell> cell) {
    const ComponentUtility::Edit edit(*this, "Add Cell");
    cell->mChunk = this;
    dirty = true;
    return *mCells.emplace_back(std::move(cell));
}

std::unique_ptr<Cell> Chunk::RemoveCell(const Cell& cell) {
    // Matches by address, so another cell at the same position is not found. A miss returns before
    // the edit is opened and leaves `dirty` as it was.
    const auto entry = std::ranges::find(mCells, &cell, &std::unique_ptr<Cell>::get);
    if (entry == mCells.end())
        return nullptr;
    const ComponentUtility::Edit edit(*this, "Remove Cell");
    // Moved out first, since erasing the entry would otherwise destroy the cell. The remaining
    // cells keep their order.
    std::unique_ptr<Cell> removed = std::move(*entry);
    mCells.erase(entry);
    removed->mChunk = nullptr;
    dirty = true;
    return removed;
}

void Chunk::SetSorting(int sortingLayerID, int sortingOrder) {
    if (mRenderer) {
        mRenderer->pSortingLayer = sortingLayerID;
        mRenderer->pSortingOrder = sortingOrder;
    }
}

void Chunk::SetPropertyBlock(std::shared_ptr<const MaterialPropertyBlock> block) {
    if (mRenderer)
        mRenderer->pPropertyBlock = std::move(block);
}

void Chunk::SetColor(Color color) {
    if (mChunkGraphic)
        mChunkGraphic->pColor = color;
}

void Chunk::UpdateMesh() {
    // Build dereferences both the tile set and its material. When either is missing, the old quads
    // are cleared instead.
    if (mMap->tileSet() && mMap->tileSet()->material)
        PerGame<ChunkMesher>().Build(*this, *mCachedMesh);
    else
        mCachedMesh->Clear();
    if (mRenderer) {
        mRenderer->pMaterial = mMap->material();
        ComponentUtility::SetSelectedWireframeHidden(*mRenderer, true);
    }
}

void Chunk::UpdateCanvasPosition() {
    // Chunk (1, 2) starts at cell (32, 64) and is 32 cells wide and high.
    if (mChunkGraphic)
        RectOf(*this).Place(Anchor::BottomLeft, GetBasePos().ToVec2(), {chunkWidth, chunkWidth});
}

void Chunk::ChangeEnable(bool enable) {
    Object().SetActive(enable);
    for (const auto& cell : mCells) {
        // These colliders do not lie on the chunk's object, so the SetActive above does not reach
        // them.
        if (Collider* collider = Live(cell->collider); collider && !cell->cellObject())
            collider->SetEnabled(enable);
    }
}

void Chunk::UpdateHideFlags() {
    Object().pHideFlags = {.hiddenInTree = true};
    for (const auto& cell : mCells) {
        CellObject* cellObject = cell->cellObject();
        if (cellObject)
            cellObject->UpdateHideFlags();
        if (Collider* collider = cell->collider)
            TileColliderBase::UpdateHideFlags(*collider, cellObject != nullptr);
    }
}

void Chunk::Destroy() {
    // Set first, so that the OnDestroy which follows returns at once and does not report to the
    // map.
    if (std::exchange(mTornDown, true))
        return;
    if (!Object().IsDestroyed())
        ComponentUtility::Destroy(Object());
    // When the map's object goes, it takes the cell objects and colliders along.
    const bool mapObjectStays = mMap && !mMap->Object().IsDestroyed();
    for (const auto& cell : mCells) {
        cell->Destroy();
        if (!mapObjectStays)
            continue;
        // A cell object takes its collider along, so a collider is destroyed by itself only where
        // there is no cell object.
        if (CellObject* cellObject = cell->cellObject())
            cellObject->Destroy();
        else if (Collider* collider = Live(cell->collider))
            ComponentUtility::Destroy(*collider);
    }
}

void Chunk::OnDisable() {
    // At once, not at the end of the frame: the map that is built in this one's place can use the memory.
    if (IsDestroyed())
        *mCachedMesh = {};
}

void Chunk::OnDestroy() {
    if (mTornDown)
        return;
    // Getting here means that something other than Destroy removed the chunk, so the map has to
    // drop it from its own records before the cells go.
    if (mMap)
        mMap->forgetChunk(*this);
    Destroy();
}

} // namespace Tessary
