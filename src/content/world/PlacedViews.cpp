#include "content/world/PlacedViews.hpp"

#include "core/DirectorMain.hpp"
#include "core/Layers.hpp"
#include "engine/assets/Assets.hpp"
#include "world/home/LockdownWall.hpp"
#include "world/home/Lockdowns.hpp"
#include "world/home/SortTarget.hpp"

namespace Deepcall {
namespace {

// The heights of the faces, in cells.
constexpr float WallHeight = 2;
constexpr float ShortWallHeight = 1;
constexpr float FenceHeight = 0;
/// Under the shadows and whatever else lies on the ground.
constexpr int FloorOrder = -100;
/// Furniture blocks only the back of its cell: a leader who comes from below uses what its own middle stands on.
constexpr float FurnitureDepth = 0.6f;

/// The solid variant blocks its cell from the upper edge down to that depth.
Lockdowns::View bothVariants(const char* name_, Template::Builder look_, float depth_ = 1) {
    const auto solid = [=](GameObject& object) {
        look_(object);
        object.pLayer = Layer::Solid;
        object.Add<BoxCollider>(Vec2{1, depth_}, Vec2{0, 1 - depth_ / 2});
    };
    return {{name_, solid}, {name_, look_}};
}

void furnishUpright(GameObject& object_) {
    object_.Add<SortTarget>().pSpriteRenderer = &object_.Add<SpriteRenderer>();
}

void furnishFloor(GameObject& object_) {
    auto& renderer = object_.Add<SpriteRenderer>();
    renderer.pSortingLayer = SortLayer::Decal;
    renderer.pSortingOrder = FloorOrder;
}

Template::Builder wallOfHeight(float height_) {
    return [height_](GameObject& object) {
        const auto part = [&](const char* name, Vec2 pos) {
            GameObject& child = object.AddChild(name);
            child.SetLocalPosition(pos);
            return &child.Add<SpriteRenderer>();
        };
        auto& wall = object.Add<LockdownWall>();
        wall.pSpriteCeil1 = part("Ceil1", {-0.25f, height_ + 0.75f});
        wall.pSpriteCeil2 = part("Ceil2", {0.25f, height_ + 0.75f});
        wall.pSpriteCeil3 = part("Ceil3", {-0.25f, height_ + 0.25f});
        wall.pSpriteCeil4 = part("Ceil4", {0.25f, height_ + 0.25f});
        if (height_ > FenceHeight) {
            wall.pSpriteWall = part("Face", {});
            object.Add<SortTarget>().pSortingGroup = &object.Add<SortingGroup>();
        }
    };
}

} // namespace

void BuildPlacedViews(DirectorMain& director_) {
    auto& views = GameObject::Create("Lockdowns").Add<Lockdowns>();
    views.pPrefabLockdown = bothVariants("Lockdown", furnishUpright, FurnitureDepth);
    views.pPrefabFloor = bothVariants("Floor", furnishFloor);
    views.pPrefabWall = bothVariants("Wall", wallOfHeight(WallHeight));
    views.pPrefabWallShort = bothVariants("WallShort", wallOfHeight(ShortWallHeight));
    views.pPrefabFence = bothVariants("Fence", wallOfHeight(FenceHeight));
    views.pPrefabSprout = {
        "Sprout", [](GameObject& object) { object.Add<SpriteRenderer>(Assets::LoadSprite("Field", "Sprout")); }};
    views.pPrefabGrowedPlant = director_.pGrowedPlant;
    director_.pLockdowns = &views;
}

} // namespace Deepcall
