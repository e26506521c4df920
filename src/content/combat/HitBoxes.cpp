#include "content/combat/HitBoxes.hpp"

#include "combat/weapons/HeldPicture.hpp"
#include "combat/weapons/Weapons.hpp"
#include "content/effects/EffectTemplates.hpp"
#include "core/Layers.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Deepcall {
namespace {

using Master::Weapon::Type;

/// Wide enough to meet whatever stands in its wielder's way, even by a corner.
constexpr float BladeWidth = 0.75f;
constexpr Vec2 ArrowSize{0.8f, 0.6f};

Weapon& addWeapon(GameObject& object_, Collider& collider_) {
    object_.pLayer = Layer::HitBox;
    collider_.SetTrigger(true);
    collider_.pContactMask = Mask::Hero | Mask::Enemy;
    return object_.Add<Weapon>();
}

/// It points left from the grip. A bow's has neither picture nor collider: the arrow does its work.
void buildHeldWeapon(GameObject& object_, Type type_) {
    const float reach = Master::Weapon::ShortRanges[type_];
    const bool isBow = Master::Weapon::Categories[type_] == Master::Weapon::Category::Bow;
    Weapon& weapon = isBow ? object_.Add<Weapon>()
                           : addWeapon(object_, object_.Add<BoxCollider>(Vec2{reach, BladeWidth}, Vec2{-reach / 2, 0}));
    weapon.pType = type_;

    GameObject& picture = object_.AddChild("Picture");
    weapon.pRenderer =
        &picture.Add<SpriteRenderer>(isBow ? nullptr : Assets::LoadSprite("Weapon", Master::Weapon::Names[type_]));
    weapon.pRenderer->pColor.a = 0;
    picture.Add<HeldPicture>().pWeapon = &weapon;
}

/// At scale 0, so that it is unseen and harmless while the bow is drawn.
void registerArrow(std::string_view name_, Type type_) {
    Templates::Register(Weapons::PathOf(name_), [name_, type_](GameObject& object) {
        Weapon& weapon = addWeapon(object, object.Add<BoxCollider>(ArrowSize));
        weapon.pType = type_;
        weapon.pRenderer = &object.Add<SpriteRenderer>(Assets::LoadSprite("Weapon", name_));
        weapon.pRenderer->pSortingLayer = SortLayer::Effect;
        object.SetLocalScale(0);
    });
}

void registerBox(std::string_view name_, Vec2 size_, Vec2 offset_ = {}) {
    Templates::Register(Weapons::PathOf(name_),
                        [=](GameObject& object) { addWeapon(object, object.Add<BoxCollider>(size_, offset_)); });
}

/// It reaches up from its pivot.
void registerBeam(std::string_view name_, Vec2 size_) {
    registerBox(name_, size_, {0, size_.y / 2});
}

void registerCircle(std::string_view name_, float diameter_, void (*dress_)(GameObject&) = nullptr) {
    Templates::Register(Weapons::PathOf(name_), [=](GameObject& object) {
        addWeapon(object, object.Add<CircleCollider>(diameter_ / 2));
        if (dress_)
            dress_(object);
    });
}

} // namespace

void RegisterHitBoxes() {
    for (const Type type : Master::Weapon::Orders)
        if (type != Type::Skill)
            Templates::Register(Weapons::PathOf(Master::Weapon::Names[type]),
                                [type](GameObject& object) { buildHeldWeapon(object, type); });

    // The ordinary arrow counts as a bow, so that it sounds and carries its wielder's properties like any weapon.
    registerArrow("Arrow", Type::WoodenBow);
    registerArrow("PowerArrow", Type::Skill);
    registerArrow("PoisonArrow", Type::Skill);
    registerArrow("LightningArrow", Type::Skill);

    registerBox("Empty05", {0.5f, 0.5f});
    registerBox("Empty10", {1, 1});
    registerBox("Empty30", {3, 3});
    registerBox("Empty30_15", {3, 1.5f});
    registerBox("Empty15_30", {1.5f, 3});
    registerBeam("EmptyWeaponFlash", {0.8f, 2.4f});
    registerBeam("EmptyRaijin", {1.4f, 5});
    registerCircle("EmptyCircle15", 1.5f);
    registerCircle("EmptyCircle30", 3);
    registerCircle("EmptyCircle50", 5);
    registerCircle("EmptyTornado", 2.2f);
    registerCircle("SummonFlame", 1, DressAsFlame);
}

} // namespace Deepcall
