/*
 * Creates the managers of stones, trees, chests and drops and stores a pointer to each in the
 * director. The first three receive their template directly through pPrefab, while the drop's is
 * registered under a path. Each furnish function takes an object and adds its renderer and
 * behaviour, and for stones and trees also a collider on the solid layer.
 */
#include "content/world/FieldObjects.hpp"

#include "core/DirectorMain.hpp"
#include "core/Layers.hpp"
#include "core/services/Effects.hpp"
#include "core/sprites/AtlasAnim.hpp"
#include "engine/assets/Assets.hpp"
#include "world/home/SortTarget.hpp"
#include "world/objects/Drops.hpp"
#include "world/objects/FieldTrees.hpp"
#include "world/objects/Stones.hpp"
#include "world/objects/Treasures.hpp"

namespace Deepcall {
namespace {

constexpr Vec2 StoneSize{0.8f, 0.8f};
constexpr Vec2 TrunkSize{1.2f, 0.9f};
/// Stones and chests are low: every creature is drawn over them, and they over all else that lies on the ground.
constexpr int LowObjectOrder = 100;

void addLowSprite(GameObject& object_, const Sprite* sprite_) {
    auto& renderer = object_.Add<SpriteRenderer>(sprite_);
    renderer.pSortingLayer = SortLayer::Decal;
    renderer.pSortingOrder = LowObjectOrder;
}

void furnishStone(GameObject& object_) {
    object_.pLayer = Layer::Solid;
    object_.Add<BoxCollider>(StoneSize);
    addLowSprite(object_, Assets::LoadSprite("Field", "Stone"));
    object_.Add<Stone>();
}

void furnishTree(GameObject& object_) {
    object_.pLayer = Layer::Solid;
    // The offset lifts the centred box by half its height, 0.45 for a height of 0.9, so its lower
    // edge lies on the object's origin.
    object_.Add<BoxCollider>(TrunkSize, Vec2{0, TrunkSize.y / 2});
    object_.Add<SortTarget>().pSpriteRenderer = &object_.Add<SpriteRenderer>(Assets::LoadSprite("Field", "Tree"));
    object_.Add<FieldTree>();
}

void furnishChest(GameObject& object_) {
    addLowSprite(object_, nullptr);
    auto& anim = object_.Add<AtlasAnim>();
    anim.pAtlas = Assets::LoadAtlas("Images/Field");
    anim.pImageName = "Chest";
    for (int image = 0; image < Master::Treasure::ImageNames.size(); ++image) {
        // Closed comes before open, so image i has its cells at 2i and 2i + 1: image 1 gives
        // entries 2 and 3.
        for (const bool opened : {false, true})
            anim.pCellNames.push_back(Treasure::GetCellName(Treasure::ImageType{image}, opened));
    }
    // The front entry is the closed cell of image 0. There must be at least one image name, since
    // front() needs a list that is not empty.
    anim.pInitialCellName = anim.pCellNames.front();
    object_.Add<Treasure>();
}

void furnishDrop(GameObject& object_) {
    // The renderer sits on a child, so the picture has a transform of its own, apart from the
    // drop's.
    object_.Add<Drop>().pRenderer = &object_.AddChild("Picture").Add<SpriteRenderer>();
}

// The type is captured by value because the builder outlives this call. The director is looked up
// only when the builder runs.
Template dropGlow(Master::Effect::Type type_) {
    return {"Glow", [type_](GameObject& object) { DirectorMain::Instance().pEffects->Appear(type_, {}, &object); }};
}

template <class Manager>
Manager* addManager(const char* name_, Template prefab_) {
    auto& manager = GameObject::Create(name_).Add<Manager>();
    manager.pPrefab = std::move(prefab_);
    return &manager;
}

} // namespace

void BuildFieldObjects(DirectorMain& director_) {
    director_.pStones = addManager<Stones>("Stones", {"Stone", furnishStone});
    director_.pFieldTrees = addManager<FieldTrees>("FieldTrees", {"Tree", furnishTree});
    director_.pTreasures = addManager<Treasures>("Treasures", {"Treasure", furnishChest});

    Templates::Register(Drops::PrefabPath, furnishDrop);
    auto& drops = GameObject::Create("Drops").Add<Drops>();
    drops.pEffectRare = dropGlow(Master::Effect::Type::DropRare);
    drops.pEffectSpecial = dropGlow(Master::Effect::Type::DropSpecial);
    drops.pEffectLegend = dropGlow(Master::Effect::Type::DropLegend);
    director_.pDrops = &drops;
}

} // namespace Deepcall
