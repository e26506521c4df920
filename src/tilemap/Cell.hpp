#pragma once

#include "tilemap/Comparison.hpp"
#include "tilemap/Event.hpp"
#include "tilemap/Tile.hpp"

#include <array>

namespace Tessary {

/// One occupied position of a map. Its chunk owns it and frees it on removal, so keep a `Ref` across edits.
class Cell final : public Entity {
public:
    Ref<Map> map;
    Point2 position;
    Ref<Tile> tile;
    Point2 tilePos;         ///< Which cell of a `Normal` tile's pattern it shows, y counted downward.
    int partsID = 0;        ///< The four quarters' parts, three bits each.
    int tileIDObsolete = 0; ///< The tile's index in its set, kept for when the tile itself is gone.
    /// Its own collider, on its cell object or on the map's object; none while it is merged.
    Ref<Collider> collider;
    /// Raised once, when the cell leaves its map.
    Event<Cell&> destroyCallback;

    Cell(Map* owner, Point2 at, Tile* shown);
    /// A copy for another map, with a clone of the cell object and without the handlers.
    Cell(Map& owner, const Cell& cell);

    CellObject* cellObject() const;
    /// Stays true when the object is destroyed from outside.
    bool hasCellObject() const { return mCellObject.InstanceId() != 0; }
    void SetCellObject(CellObject* object);

    TileColliderBase* tileCollider() const { return tile ? tile->tileCollider() : nullptr; }

    /// The setters OR the part in: the word must have been cleared.
    static constexpr int SetPartsIndex(int partsID, int x, int y, int index) {
        return partsID | index << shiftOf(x, y);
    }
    static constexpr int GetPartsIndex(int partsID, int x, int y) { return partsID >> shiftOf(x, y) & PartMask; }
    void SetPartsIndex(int x, int y, int index) { partsID = SetPartsIndex(partsID, x, y, index); }
    int GetPartsIndex(int x, int y) const { return GetPartsIndex(partsID, x, y); }

    bool hasVertexColors() const { return mVertexColors != nullptr; }
    /// Vertex `index` of quarter (x, y); white until painted. Both throw `std::out_of_range` beyond the sixteen.
    void SetVertexColor(int x, int y, int index, Color color);
    Color GetVertexColor(int x, int y, int index) const;

    /// Whether one quad can stand for the four quarters, and with which part (-1 if none matters) and colour.
    bool CheckCombineMesh(Tile::Type tileType, int& partsIndex, Color& vertexColor) const;

    /// Raises `destroyCallback`, the first time only.
    void Destroy();
    bool IsDestroyed() const { return mDestroyed; }

    /// The same place on the same map.
    bool operator==(const Cell& other) const {
        return map.InstanceId() == other.map.InstanceId() && position == other.position;
    }
    int GetHashCode() const { return static_cast<int>(map.InstanceId()) ^ position.GetHashCode(); }

private:
    friend class Chunk;
    friend class Map;

    using VertexColors = std::array<Color, 16>;
    static constexpr int PartBits = 3;
    static constexpr int PartMask = (1 << PartBits) - 1;

    static constexpr int shiftOf(int x, int y) { return PartBits * (2 * y + x); }

    Chunk* mChunk = nullptr;
    Ref<CellObject> mCellObject;
    std::unique_ptr<VertexColors> mVertexColors;
    bool mDestroyed = false;
};

} // namespace Tessary
