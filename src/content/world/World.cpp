/*
 * Assembles the world's part of the scene: the map loader with its path grid, the floor events,
 * then the lights, field objects, placed views and two layouts, all attached to the same director.
 */
#include "content/world/World.hpp"

#include "content/layouts/world/FloorBanner.hpp"
#include "content/layouts/world/HomeEditing.hpp"
#include "content/world/FieldObjects.hpp"
#include "content/world/MapLights.hpp"
#include "content/world/PlacedViews.hpp"
#include "core/DirectorMain.hpp"
#include "engine/path/PathGrid.hpp"
#include "world/floor/FloorEvents.hpp"
#include "world/map/MapLoader.hpp"

namespace Deepcall {
namespace {

MapLoader& buildMapLoader() {
    auto& loader = GameObject::Create("MapLoader").Add<MapLoader>();
    loader.pPhysicsMaterial2D = std::make_shared<PhysicsMaterial>(PhysicsMaterial{"Wall"});
    loader.pPathGrid = &GameObject::Create("PathGrid").Add<PathGrid>();
    // Only the wall layer counts as an obstacle for the grid; stones and trees are on the solid
    // layer and are not in this mask.
    loader.pPathGrid->pObstacleMask = Mask::Wall;
    return loader;
}

} // namespace

void BuildWorld(DirectorMain& director_) {
    director_.pMapLoader = &buildMapLoader();
    director_.pFloorEvents = &GameObject::Create("FloorEvents").Add<FloorEvents>();
    BuildMapLights(director_);
    BuildFieldObjects(director_);
    // This copies the director's pGrowedPlant, so that field must be set by now.
    BuildPlacedViews(director_);
    Layout::BuildFloorBanner(director_);
    Layout::BuildHomeEditing(director_);
}

} // namespace Deepcall
