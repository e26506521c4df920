#include "combat/weapons/Weapons.hpp"

namespace Deepcall {

void Weapons::Add(Master::Weapon::Type type_, Creature* creature_, Weapon::OnCollision on_collision_,
                  Weapon::OnDamage on_damage_, Weapon::OnNohit on_nohit_) {
    Template& prefab = mPrefabs.at(static_cast<std::size_t>(type_));
    if (!prefab)
        prefab = Templates::Load(PathOf(Master::Weapon::Names[type_]));
    if (!prefab || !creature_)
        return;

    Weapon& weapon = *prefab.Instantiate(&Object()).Get<Weapon>();
    // Ids rise along the list, so the last is the largest.
    weapon.id = mControllers.empty() ? 1 : mControllers.back()->id + 1;
    weapon.Setup(*creature_, std::move(on_collision_), std::move(on_damage_), std::move(on_nohit_));
    mControllers.emplace_back(&weapon);
}

void Weapons::Remove(Weapon& controller_) {
    std::erase(mControllers, &controller_);
    controller_.Object().Destroy();
}

void Weapons::Clear() {
    mControllers.clear();
    Object().DestroyChildren();
}

bool Weapons::IsAlive(std::int64_t id_) const {
    return std::ranges::any_of(mControllers, [id_](const Weapon* weapon) { return weapon->id == id_; });
}

} // namespace Deepcall
