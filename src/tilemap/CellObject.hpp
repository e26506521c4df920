#pragma once

#include "engine/scene/Component.hpp"
#include "tilemap/Point2.hpp"
#include "tilemap/editor/Attributes.hpp"

namespace Tessary {

/// A child object of the map at the centre of one cell, which carries that cell's collider.
/// When anything but the map destroys it, it takes its tile off the map.
class CellObject final : public Component {
public:
    static constexpr DontMoveAttribute DontMove{true};

    CellObject(Map& map, Point2 position);

    static CellObject& Create(Map& map, Point2 position);
    /// A clone of `source` for another map, with its name, its components and its children.
    static CellObject& Instantiate(Map& map, const CellObject& source);

    Map* map() const { return mMap; }
    Point2 position() const { return mPosition; }
    Cell* cell() const;

    /// Moves the object, not the cell. The name follows unless somebody has changed it.
    void SetPosition(Vec2 position);
    bool SetTile(Tile* tile, int partsID, Point2 tilePos, bool autoTiling, bool changeParts);
    /// Only the map may change or move it.
    void UpdateHideFlags();
    /// Destroys the object and leaves the tile where it is.
    void Destroy();

    void OnDestroy() override;

private:
    static CellObject& attach(GameObject& object, Map& map, Point2 position);

    Ref<Map> mMap;
    Point2 mPosition;
    bool mDismissed = false;
};

} // namespace Tessary
