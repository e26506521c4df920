/*
 * Locates a tile's picture in the sheet and manages the collider description and components that
 * the tile owns. IndexToPos turns a part, as stored by auto-tiling, and a quarter into a pixel
 * position through tables indexed by the values of Part, so reordering that enum means reordering
 * the tables. Changes to owned objects run inside an Edit, and new objects are registered for undo
 * and added to the asset. Tiles stored in an older version are upgraded through a delayed call.
 */
#include "tilemap/Tile.hpp"

#include "tilemap/Quarter.hpp"
#include "tilemap/TileSet.hpp"
#include "tilemap/colliders/TileColliders.hpp"
#include "tilemap/editor/ComponentUtility.hpp"
#include "tilemap/editor/DelayCall.hpp"

#include <array>
#include <stdexcept>

namespace Tessary {
namespace {

using ComponentUtility::Edit;

// Where each part's four quarters lie, in half cells from the pattern's top left.
// clang-format off
constexpr std::array<std::array<Point2, 4>, Part::Count> BlockFloorPartsPoint{{
    {{{2, 4}, {1, 4}, {2, 3}, {1, 3}}}, // Fill
    {{{2, 2}, {1, 2}, {2, 5}, {1, 5}}}, // Horizontal
    {{{0, 4}, {3, 4}, {0, 3}, {3, 3}}}, // Vertical
    {{{2, 0}, {3, 0}, {2, 1}, {3, 1}}}, // InnerCorner
    {{{0, 2}, {3, 2}, {0, 5}, {3, 5}}}, // OuterCorner
}};
// clang-format on

/// In a column every part has a whole cell, counted here from the top.
constexpr std::array<int, Part::Count> ColumnFloorRows{4, 2, 1, 3, 0};

} // namespace

Tile::Tile(TileSet& tileSet) : mTileSet(&tileSet) {
    pHideFlags.hiddenInTree = true;
}

Tile::~Tile() = default;

std::unique_ptr<Tile> Tile::Create(TileSet& tileSet) {
    std::unique_ptr<Tile> tile(new Tile(tileSet));
    ComponentUtility::RegisterCreatedObjectUndo(*tile, "Add Tile");
    ComponentUtility::AddObjectToAsset(*tile, tileSet);
    return tile;
}

Vec2 Tile::IndexToPos(int index, int x, int y, Point2 tilePos) const {
    // A plain tile has no use for the part, but a bad one is still a caller's fault.
    if (index < 0 || index >= Part::Count)
        throw std::out_of_range("no such part of a tile");
    // Just the lowest bit counts, so coordinates running on in half cells work too: 3 means the
    // right or bottom quarter.
    const Point2 quarter{x & 1, y & 1};
    Point2 halfCells;
    switch (type) {
    // Cells count from the pattern's top left: tilePos (1, 2) with quarter (1, 0) gives half cell
    // (3, 4), or pixel offset (48, 64) at size 32.
    case Type::Normal: halfCells = tilePos * 2 + quarter; break;
    // Quarters are listed row by row. Fill with quarter (1, 0) reads entry 1, half cell (1, 4),
    // which at size 32 is 16 pixels right and 64 down.
    case Type::AutoFloorBlock: halfCells = BlockFloorPartsPoint.at(index)[quarter.y * 2 + quarter.x]; break;
    case Type::AutoFloorColumn: halfCells = Point2{0, ColumnFloorRows.at(index) * 2} + quarter; break;
    }
    return position + halfCells.ToVec2() * (0.5f * static_cast<float>(size));
}

float Tile::GetPartsWidth() const {
    // Frames lie side by side, so a step is as wide as the whole picture: a pattern 3 cells wide
    // at size 16 steps by 48 pixels.
    const int cells = type == Type::Normal ? width : type == Type::AutoFloorBlock ? 2 : 1;
    return static_cast<float>(cells * size);
}

std::shared_ptr<const PhysicsMaterial> Tile::physicsMaterial() const {
    return mTileCollider ? mTileCollider->physicsMaterial : nullptr;
}

void Tile::setTileCollider(std::unique_ptr<TileColliderBase> description) {
    const Edit edit(*this, "Set TileCollider");
    // This destroys the previous description, so pointers from tileCollider() end here. Null
    // leaves the tile without a collider.
    mTileCollider = std::move(description);
    if (mTileCollider) {
        ComponentUtility::RegisterCreatedObjectUndo(*mTileCollider, "Set TileCollider");
        ComponentUtility::AddObjectToAsset(*mTileCollider, *this);
    }
}

TileComponent& Tile::addComponent(std::unique_ptr<TileComponent> component) {
    const Edit edit(*this, "Add Component");
    // The back pointer is what TileComponent uses to reach its siblings; while it is null, those
    // lookups find nothing.
    component->mTile = this;
    component->pHideFlags.hiddenInTree = true;
    ComponentUtility::RegisterCreatedObjectUndo(*component, "Add Component");
    ComponentUtility::AddObjectToAsset(*component, *this);
    // The reference is to the component and not to its list entry, so it survives growth of the
    // list.
    return *mComponents.emplace_back(std::move(component));
}

void Tile::MoveComponent(int from, int to) {
    if (std::min(from, to) < 0 || std::max(from, to) >= tileComponentCount())
        throw std::out_of_range("no such tile component");
    auto moved = std::move(mComponents[from]);
    // Erasing shifts later entries down before `to` is applied: moving 0 to 2 in A, B, C, D gives
    // B, C, A, D. The highest `to` allowed appends at the end.
    mComponents.erase(mComponents.begin() + from);
    mComponents.insert(mComponents.begin() + to, std::move(moved));
}

void Tile::RemoveComponent(TileComponent* component) {
    const auto entry = std::ranges::find(mComponents, component, &std::unique_ptr<TileComponent>::get);
    // Null is refused explicitly, because DestroySubComponent leaves null entries that the search
    // would match.
    if (!component || entry == mComponents.end())
        return;
    const Edit edit(*this, "Remove Component");
    mComponents.erase(entry);
}

void Tile::DestroySubComponent() {
    const Edit edit(*this, "Remove Tile");
    // Resetting the entries instead of clearing the list keeps indices valid; GetComponents passes
    // over the empty ones.
    for (auto& component : mComponents)
        component.reset();
    mTileCollider.reset();
}

void Tile::OnAfterDeserialize() {
    if (serializeVersion == kCurrentSerializeVersion)
        return;
    // The tile may be gone by the time the call runs, so it is held through a Ref that is tested
    // first.
    DelayCall::AddListener([tile = Ref<Tile>(this)] {
        if (tile)
            tile->UpdateSerialize();
    });
}

void Tile::UpdateSerialize() {
    // Only version 0 kept its collider in the obsolete fields, and a description set in the
    // meantime takes precedence over them.
    if (serializeVersion == 0 && obsolete.isCollider && !mTileCollider) {
        auto& box = SetTileCollider<TileBoxCollider>();
        box.physicsMaterial = obsolete.physicsMaterial;
        box.isTrigger = obsolete.isTrigger;
    }
    // Stamped in every case, so the tile isn't queued for another upgrade.
    serializeVersion = kCurrentSerializeVersion;
    ComponentUtility::SetDirty(*this);
}

} // namespace Tessary
