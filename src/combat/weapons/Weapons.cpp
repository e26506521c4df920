/*
 * Makes an ordinary swing from the template of its type, under the manager's own object, and keeps
 * it in the list by which IsAlive finds an id.
 */
#include "combat/weapons/Weapons.hpp"

namespace Deepcall {

void Weapons::Add(Master::Weapon::Type type_, Creature* creature_, Weapon::OnCollision on_collision_,
                  Weapon::OnDamage on_damage_, Weapon::OnNohit on_nohit_) {
    const Template& prefab =
        LoadOnce(mPrefabs.at(static_cast<std::size_t>(type_)), PathPrefix, Master::Weapon::Names[type_]);
    // Without a template or an owner no swing starts, and none of the callbacks is called.
    if (!prefab || !creature_)
        return;

    Weapon& weapon = *prefab.Instantiate(&Object()).Get<Weapon>();
    weapon.id = nextId();
    weapon.Setup(*creature_, std::move(on_collision_), std::move(on_damage_), std::move(on_nohit_));
    mControllers.emplace_back(&weapon);
}

bool Weapons::IsAlive(std::int64_t id_) const {
    return std::ranges::any_of(mControllers, [id_](const Weapon* weapon) { return weapon->id == id_; });
}

} // namespace Deepcall
