/*
 * Makes, moves and removes the scene object that stands for one cell. Create and Instantiate both
 * end in attach, which places the object and gives it this component. The component holds the map
 * and a position, not the cell, so cell() looks it up afresh on each request. Destroy keeps the
 * tile, while a destruction from elsewhere reaches OnDestroy with mDismissed unset and takes the
 * tile off.
 */
#include "tilemap/CellObject.hpp"

#include "tilemap/Map.hpp"
#include "tilemap/editor/ComponentUtility.hpp"

#include <fmt/compile.h>

namespace Tessary {
namespace {

std::string nameAt(Point2 position) {
    // Sized by the longest text that two ints can give. format_to writes no terminator, so the end
    // it returns marks the length.
    char text[sizeof "Cell (-2147483648, -2147483648)"];
    return {text, fmt::format_to(text, FMT_COMPILE("Cell ({}, {})"), position.x, position.y)};
}

} // namespace

CellObject::CellObject(Map& map, Point2 position) : mMap(&map), mPosition(position) {}

CellObject& CellObject::Create(Map& map, Point2 position) {
    return attach(GameObject::Create(nameAt(position), &map.Object()), map, position);
}

CellObject& CellObject::Instantiate(Map& map, const CellObject& source) {
    return attach(source.Object().Clone(&map.Object()), map, source.mPosition);
}

CellObject& CellObject::attach(GameObject& object, Map& map, Point2 position) {
    object.pLayer = map.Object().pLayer;
    object.SetLocalPosition(Map::CellCenter(position));
    auto& cellObject = object.Add<CellObject>(map, position);
    cellObject.UpdateHideFlags();
    ComponentUtility::RegisterCreatedObjectUndo(object, "Create CellObject");
    return cellObject;
}

void CellObject::UpdateHideFlags() {
    pHideFlags.notEditable = true;
    Object().pHideFlags.notMovable = true;
}

Cell* CellObject::cell() const {
    return mMap ? mMap->GetCell(mPosition) : nullptr;
}

void CellObject::SetPosition(Vec2 position) {
    const Point2 target = Point2::From(position);
    GameObject& object = Object();
    ComponentUtility::RecordObject(object, "Set Position");
    object.SetLocalPosition(Map::CellCenter(target));
    object.SetLocalRotation(0);
    object.SetLocalScale(1);
    // Compares with the old position, so this must run before mPosition changes: "Cell (2, 3)"
    // moved to (5, 3) becomes "Cell (5, 3)", while "Door" stays.
    if (object.pName == nameAt(mPosition))
        object.pName = nameAt(target);
    ComponentUtility::RecordObject(*this, "Set Position");
    mPosition = target;
}

bool CellObject::SetTile(Tile* tile, int partsID, Point2 tilePos, bool autoTiling, bool changeParts) {
    return mMap && mMap->PutTile(mPosition, tile, partsID, tilePos, autoTiling, changeParts, true);
}

void CellObject::Destroy() {
    // Set before the object goes, so that OnDestroy returns early and a second call does nothing.
    if (!std::exchange(mDismissed, true))
        ComponentUtility::Destroy(Object());
}

void CellObject::OnDestroy() {
    // A map that is going as a whole is not re-tiled cell by cell.
    if (std::exchange(mDismissed, true) || !Live(mMap))
        return;
    // A cell that has a living object by now was put anew since this one was destroyed.
    if (Cell* own = cell(); own && !own->cellObject())
        mMap->RemoveTile(own, true);
}

} // namespace Tessary
