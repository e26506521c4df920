#pragma once

#include "masterdata/Resource.hpp"
#include "world/MapObjects.hpp"
#include "world/objects/Drop.hpp"

namespace Deepcall {

/// The items that lie on the map. An item must be in the ground container before it is dropped.
class Drops : public MapObjects<Drop> {
public:
    static constexpr const char* PrefabPath = "Prefabs/Drop/Drop";

    Template pEffectRare;
    Template pEffectSpecial;
    Template pEffectLegend;

    /// Throws the item from a world point to a free spot nearby.
    Drop* Add(Vec2 from_, GameItemPtr item_) { return AddWithTo(from_, std::move(item_), {}); }
    /// The zero target asks for a free spot.
    Drop* AddWithTo(Vec2 from_, GameItemPtr item_, Vec2 to_);
    /// Makes one unit of the resource and throws it.
    Drop* AddResource(Vec2 from_, Master::Resource::Type type_, Vec2 to_ = {});

    /// Collects what a box of these half sizes touches, its lower edge lying at `pos_`.
    void CheckPickup(Vec2 pos_, float rx_, float ry_);
    bool IsAlive(std::int64_t id_) const;

    // Both delete the items that were not picked up.
    void Remove(Drop& drop_);
    void Clear();

    void Awake() override;

private:
    Vec2 findLandingSpot(Vec2 from_) const;

    Template mPrefab;
};

} // namespace Deepcall
