#include "tilemap/CellObject.hpp"

#include "engine/physics/Collider.hpp"
#include "tilemap/Map.hpp"
#include "tilemap/editor/ComponentUtility.hpp"

namespace Tessary {
namespace {

std::string nameAt(Point2 position) {
    return "Cell " + position.ToString();
}

Collider& cloneShape(const Collider& source, GameObject& object) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&source))
        return object.Add<BoxCollider>(box->Size());
    if (const auto* circle = dynamic_cast<const CircleCollider*>(&source))
        return object.Add<CircleCollider>(circle->Radius());
    if (const auto* edge = dynamic_cast<const EdgeCollider*>(&source)) {
        auto& clone = object.Add<EdgeCollider>();
        clone.SetPoints(edge->Points());
        return clone;
    }
    auto& clone = object.Add<PolygonCollider>();
    clone.SetPaths(dynamic_cast<const PolygonCollider&>(source).Paths());
    return clone;
}

void cloneCollider(const Collider& source, GameObject& object) {
    Collider& clone = cloneShape(source, object);
    clone.pContactMask = source.pContactMask;
    clone.pMaterial = source.pMaterial;
    clone.SetTrigger(source.IsTrigger());
    clone.SetOffset(source.Offset());
    clone.SetEnabled(source.IsEnabled());
}

} // namespace

CellObject::CellObject(Map& map, Point2 position) : mMap(&map), mPosition(position) {}

CellObject& CellObject::Create(Map& map, Point2 position) {
    GameObject& object = GameObject::Create(nameAt(position), &map.Object());
    object.pLayer = map.Object().pLayer;
    object.SetLocalPosition(Map::CellCenter(position));
    auto& cellObject = object.Add<CellObject>(map, position);
    ComponentUtility::RegisterCreatedObjectUndo(object, "Create CellObject");
    return cellObject;
}

CellObject& CellObject::Instantiate(Map& map, const CellObject& source) {
    CellObject& clone = Create(map, source.mPosition);
    clone.Object().pName = source.Object().pName;
    for (const Collider* collider : source.Object().GetAll<Collider>())
        cloneCollider(*collider, clone.Object());
    return clone;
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
    if (object.pName == nameAt(mPosition))
        object.pName = nameAt(target);
    ComponentUtility::RecordObject(*this, "Set Position");
    mPosition = target;
}

bool CellObject::SetTile(Tile* tile, int partsID, Point2 tilePos, bool autoTiling, bool changeParts) {
    return mMap && mMap->PutTile(mPosition, tile, partsID, tilePos, autoTiling, changeParts, true);
}

void CellObject::Destroy() {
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
