/*
 * Saves a tile set as JSON and rebuilds it, with a plain record for each tile and its collider
 * description. `copyTile` and `copyCollider` move the members that have the same form on both
 * sides, while shapes and physics materials need translating: a shape becomes a kind with its
 * values, a material becomes its name. On reading, a table that lives for one call turns equal
 * names back into one shared material. The tiles' own `OnAfterDeserialize` runs as each is filled,
 * the set's when all are in.
 */
#include "tilemap/storage/Storage.hpp"

#include "engine/storage/Json.hpp"
#include "tilemap/TileSet.hpp"
#include "tilemap/colliders/TileColliders.hpp"
#include "tilemap/storage/StoredColor.hpp"

#include <map>

namespace Tessary::Storage {
namespace {

// One record for all shapes. Only the members that belong to `kind` are filled and read back; the
// others keep their defaults, so the record of a box still has a radius of 0.5.
struct StoredCollider {
    enum class Kind { None, Box, Circle, Edge, Polygon };

    Kind kind = Kind::None;
    Vec2 offset;
    // A name, empty for none; `named` finds or makes the material for it.
    std::string material;
    bool isTrigger = false;
    bool isCombine = false;
    bool isSplitMapCollider = true;
    Vec2 size{1, 1};
    float radius = 0.5f;
    bool loop = true;
    Outline points;
    Polygons paths;

    void Fields(auto& field) {
        field("kind", kind);
        field("offset", offset);
        field("physicsMaterial", material);
        field("isTrigger", isTrigger);
        field("isCombine", isCombine);
        field("isSplitMapCollider", isSplitMapCollider);
        field("size", size);
        field("radius", radius);
        field("loop", loop);
        field("points", points);
        field("paths", paths);
    }
};

struct StoredTile {
    std::string name;
    Tile::Type type = Tile::Type::Normal;
    Vec2 position;
    int size = 0;
    int width = 1;
    int height = 1;
    int animation = 1;
    float animationFrameRate = Tile::DefaultFrameRate;
    StoredColor color;
    std::string combinationGroupName;
    CombinationSideFlags combinationSideFlags = CombinationSideFlags::All;
    StoredCollider collider;
    // This and the two members below mirror `Tile::obsolete`, the collider settings of older
    // versions.
    bool isColliderObsolete = false;
    std::string materialObsolete;
    bool isTriggerObsolete = false;
    int serializeVersion = 0;

    void Fields(auto& field) {
        field("name", name);
        field("type", type);
        field("position", position);
        field("size", size);
        field("width", width);
        field("height", height);
        field("animation", animation);
        field("animationFrameRate", animationFrameRate);
        field("color", color);
        field("combinationGroupName", combinationGroupName);
        field("combinationSideFlags", combinationSideFlags);
        field("_TileCollider", collider);
        field("_IsColliderObsolete", isColliderObsolete);
        field("_PhysicsMaterialObsolete", materialObsolete);
        field("_IsTriggerObsolete", isTriggerObsolete);
        field("_SerializeVersion", serializeVersion);
    }
};

struct StoredTileSet {
    std::vector<StoredTile> tiles;

    void Fields(auto& field) { field("_Tiles", tiles); }
};

using Kind = StoredCollider::Kind;
using MaterialHandle = std::shared_ptr<const PhysicsMaterial>;
using Materials = std::map<std::string, MaterialHandle>;

// These two copy in either direction, between a record and its stored form.

void copyTile(const auto& from, auto& to) {
    to.name = from.name;
    to.type = from.type;
    to.position = from.position;
    to.size = from.size;
    to.width = from.width;
    to.height = from.height;
    to.animation = from.animation;
    to.animationFrameRate = from.animationFrameRate;
    // The explicit Color makes the line work both ways: it takes the plain colour out of a
    // StoredColor, and a StoredColor can be assigned from it.
    to.color = Color(from.color);
    to.combinationGroupName = from.combinationGroupName;
    to.combinationSideFlags = from.combinationSideFlags;
    to.serializeVersion = from.serializeVersion;
}

// The material is left to the callers, because it is a handle on one side and a name on the other.
void copyCollider(const auto& from, auto& to) {
    to.offset = from.offset;
    to.isTrigger = from.isTrigger;
    to.isCombine = from.isCombine;
    to.isSplitMapCollider = from.isSplitMapCollider;
}

// No material and a material without a name give the same empty string, and both come back as
// none.
std::string nameOf(const MaterialHandle& material) {
    return material ? material->name : "";
}

// The lookup inserts an empty handle for a new name, and the reference lets it be filled in place.
// If two tiles name "ice", the first call creates the material and the second returns the same
// one. An empty name stays null.
MaterialHandle named(Materials& materials, const std::string& name) {
    MaterialHandle& material = materials[name];
    if (!material && !name.empty())
        material = std::make_shared<PhysicsMaterial>(PhysicsMaterial{name});
    return material;
}

// A further class of description needs a branch here and in `restoreShape`: whatever is no box,
// circle or edge is taken for a polygon, and the reference cast throws std::bad_cast if it is not.
StoredCollider storeShape(const TileColliderBase& description) {
    if (const auto* box = dynamic_cast<const TileBoxCollider*>(&description))
        return {.kind = Kind::Box, .size = box->size};
    if (const auto* circle = dynamic_cast<const TileCircleCollider*>(&description))
        return {.kind = Kind::Circle, .radius = circle->radius};
    if (const auto* edge = dynamic_cast<const TileEdgeCollider*>(&description))
        return {.kind = Kind::Edge, .loop = edge->loop, .points = edge->points};
    return {.kind = Kind::Polygon, .paths = dynamic_cast<const TilePolygonCollider&>(description).outlines()};
}

// Kind::None sets no description, so `restore` then finds none to complete.
void restoreShape(const StoredCollider& stored, Tile& tile) {
    if (stored.kind == Kind::Box) {
        tile.SetTileCollider<TileBoxCollider>().size = stored.size;
    } else if (stored.kind == Kind::Circle) {
        tile.SetTileCollider<TileCircleCollider>().radius = stored.radius;
    } else if (stored.kind == Kind::Edge) {
        auto& edge = tile.SetTileCollider<TileEdgeCollider>();
        edge.loop = stored.loop;
        edge.points = stored.points;
    } else if (stored.kind == Kind::Polygon) {
        auto& polygon = tile.SetTileCollider<TilePolygonCollider>();
        // Removes any paths the new description starts with, so that it ends up with the stored
        // outlines alone.
        polygon.paths.clear();
        for (const Outline& points : stored.paths)
            polygon.paths.push_back({points});
    }
}

StoredTile store(const Tile& tile) {
    StoredTile stored{.isColliderObsolete = tile.obsolete.isCollider,
                      .materialObsolete = nameOf(tile.obsolete.physicsMaterial),
                      .isTriggerObsolete = tile.obsolete.isTrigger};
    copyTile(tile, stored);
    if (const TileColliderBase* description = tile.tileCollider()) {
        // This assignment replaces the whole record, so the material and the flags have to follow
        // it. A tile without a description keeps Kind::None.
        stored.collider = storeShape(*description);
        stored.collider.material = nameOf(description->physicsMaterial);
        copyCollider(*description, stored.collider);
    }
    return stored;
}

void restore(const StoredTile& stored, Tile& tile, Materials& materials) {
    copyTile(stored, tile);
    tile.obsolete = {stored.isColliderObsolete, named(materials, stored.materialObsolete), stored.isTriggerObsolete};
    // Creates the description that the next lines fill in; before this call there may be none to
    // hold the material and the flags.
    restoreShape(stored.collider, tile);
    if (TileColliderBase* description = tile.tileCollider()) {
        description->physicsMaterial = named(materials, stored.collider.material);
        copyCollider(stored.collider, *description);
    }
    // Comes last, when the version, the obsolete settings and the description are all in place for
    // it.
    tile.OnAfterDeserialize();
}

} // namespace

std::string Write(const TileSet& tileSet) {
    StoredTileSet stored;
    for (int index = 0; index < tileSet.tileCount(); ++index)
        stored.tiles.push_back(store(*tileSet.GetTile(index)));
    return Json::Write(stored);
}

std::shared_ptr<TileSet> ReadTileSet(std::string_view json, std::shared_ptr<Material> material) {
    const auto stored = Json::Read<StoredTileSet>(json);
    if (!stored)
        return nullptr;
    auto tileSet = std::make_shared<TileSet>();
    tileSet->material = std::move(material);
    // Shared by the tiles of this one reading; two sets read separately get materials of their own
    // even for equal names.
    Materials materials;
    // Tiles are added in their stored order, which keeps the indices that stored maps use for
    // them.
    for (const StoredTile& tile : stored->tiles)
        restore(tile, *tileSet->AddTile(), materials);
    tileSet->OnAfterDeserialize();
    return tileSet;
}

} // namespace Tessary::Storage
