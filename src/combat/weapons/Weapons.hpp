#pragma once

#include "combat/weapons/Weapon.hpp"
#include "core/Manager.hpp"

#include <array>

namespace Deepcall {

/// The ordinary swings that are running. Its object stays at the world's origin.
class Weapons : public Manager<Weapon> {
public:
    /// Followed by the name of a weapon kind or of another hit box.
    static constexpr std::string_view PathPrefix = "Prefabs/Weapon/Weapon";

    static std::string PathOf(std::string_view name_) { return std::string(PathPrefix) += name_; }

    void Add(Master::Weapon::Type type_, Creature* creature_, Weapon::OnCollision on_collision_ = {},
             Weapon::OnDamage on_damage_ = {}, Weapon::OnNohit on_nohit_ = {});
    bool IsAlive(std::int64_t id_) const;

private:
    std::array<Template, Master::Weapon::Count> mPrefabs;
};

} // namespace Deepcall
