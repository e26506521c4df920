/*
 * Keeps what the chunks show in step with the map's tile set, material, colour and sorting.
 * Setters compare first and then either pass the value on to the chunks or raise dirty flags,
 * which Repaint later works off. mDirtyChunk stands for every chunk, while a chunk's own dirty
 * flag stands for that one. A change of material or texture rebuilds meshes, whereas a change of
 * colour just updates the shared property block and the chunks' colour.
 */
#include "tilemap/Map.hpp"

#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tilemap/Chunk.hpp"
#include "tilemap/editor/ComponentUtility.hpp"
#include "tilemap/edits/Stamp.hpp"

namespace Tessary {
namespace {

constexpr int ColorID = Material::PropertyId(Material::ColorProperty);

} // namespace

void Map::SetTileSet(std::shared_ptr<TileSet> tileSet) {
    if (mTileSet == tileSet)
        return;
    const ComponentUtility::Edit edit(*this, "Change Tile Set");
    // Re-attaching asks the old tiles for their numbers, so their set must outlast it.
    const auto previous = std::exchange(mTileSet, std::move(tileSet));
    changedTileSet();
}

void Map::changedTileSet() {
    // Without a set the cells and stamps keep what they have, but the map still counts as dirty.
    if (mTileSet) {
        for (Cell* cell : GetCells())
            mTileSet->ReattachCell(*cell);
        for (const auto& stamp : mStamps)
            mTileSet->ReattachStamp(*stamp);
    }
    SetDirty(false);
}

void Map::SetSortingLayerID(int sortingLayerID) {
    // std::exchange stores the new value and hands back the old one, so setting the same layer
    // again leaves the chunks alone.
    if (std::exchange(mSortingLayerID, sortingLayerID) != sortingLayerID)
        applySorting();
}

void Map::SetSortingOrder(int sortingOrder) {
    if (std::exchange(mSortingOrder, sortingOrder) != sortingOrder)
        applySorting();
}

void Map::applySorting() {
    for (Chunk* chunk : mChunks)
        chunk->SetSorting(mSortingLayerID, mSortingOrder);
}

void Map::SetDirty(bool repaint) {
    mDirtyChunk = true;
    mDirtyMapCollider = true;
    mChangedCellDic = true;
    // Without repaint the flags merely wait for a later pass; with it the colliders are updated
    // before the meshes.
    if (repaint) {
        UpdateMapCollider();
        Repaint();
    }
}

void Map::noticeMaterialChanges() {
    const Material* current = mTileSet ? mTileSet->material.get() : nullptr;
    // The texture is compared too, because it can be swapped inside a material that stays the same
    // object.
    if (current == mCachedMaterial.get() && (!current || current->mainTexture == mCachedTexture))
        return;
    mCachedMaterial = current ? mTileSet->material : nullptr;
    mCachedTexture = current ? current->mainTexture : nullptr;
    mDirtyChunk = true;
}

void Map::applyTint() {
    // Reads the cached material, so noticeMaterialChanges has to run first or the tint would come
    // from the previous one.
    const Color current = mCachedMaterial ? color * mCachedMaterial->color : color;
    if (Near(current, mCachedColor))
        return;
    mCachedColor = current;
    if (!mMaterialPropertyBlock)
        mMaterialPropertyBlock = std::make_shared<MaterialPropertyBlock>();
    mMaterialPropertyBlock->colors[ColorID] = current;
    for (Chunk* chunk : mChunks)
        tint(*chunk);
}

void Map::tint(Chunk& chunk) const {
    chunk.SetPropertyBlock(mMaterialPropertyBlock);
    chunk.SetColor(color);
}

void Map::Repaint() {
    noticeMaterialChanges();
    applyTint();
    bool rebuilt = false;
    for (Chunk* chunk : mChunks) {
        if (mDirtyChunk || chunk->dirty) {
            chunk->UpdateMesh();
            chunk->dirty = false;
            rebuilt = true;
        }
    }
    // Lowered after the loop, since it applies to each chunk in it. The event follows last and
    // once, so a listener that dirties the map again doesn't have its flag wiped.
    mDirtyChunk = false;
    if (rebuilt)
        onRepainted.Raise();
}

void Map::UpdateCanvasPosition() {
    auto* rect = isCanvas ? Object().Get<RectTransform>() : nullptr;
    if (!rect)
        return;
    // The pivot moves to the lower left corner, where the cells count from, and the rectangle stays in place.
    rect->SetSize({mWidth, mHeight});
    // Has to be worked out before the pivot changes. A 10 by 8 map at scale 1 with pivot (0.5,
    // 0.5) and anchored position (100, 50) has its corner at (95, 46).
    const Vec2 corner = rect->AnchoredPosition() - rect->Pivot() * rect->Size() * Object().LocalScale();
    rect->SetPivot(Anchor::BottomLeft).SetAnchoredPosition(corner);
    for (Chunk* chunk : mChunks)
        chunk->UpdateCanvasPosition();
}

} // namespace Tessary
