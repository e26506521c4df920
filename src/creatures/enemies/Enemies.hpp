#pragma once

#include "core/Manager.hpp"
#include "masterdata/Enemy.hpp"

#include <array>

namespace Deepcall {

class Enemy;

/// The monsters of the map. The dead stay listed until they have faded, and a freed id is given again.
class Enemies : public Manager<Enemy> {
public:
    /// For a rare or special monster `pos_` is a world point; for any other a map point, y counted from the top.
    /// None when the kind's template is missing.
    Enemy* Add(Master::Enemy::Type type_, Vec2 pos_, int level_, bool has_key_, bool is_rare_, bool is_special_);
    /// Does nothing for one that is not listed.
    void Remove(Enemy* enemy_);

    /// The live list: loop over a copy where a monster may be hit.
    const std::vector<Ref<Enemy>>& GetEnemyList() const { return mControllers; }
    bool IsAlive(std::int64_t id_) const;
    /// Summoned monsters count for neither of these.
    bool IsAllDead() const;
    bool IsAllKeyDead() const;
    /// How many living ones have their centre within that distance of the point; with `with_dead_`, also those that
    /// have died and are still in the list.
    int CountAround(Vec2 point_, float distance_, bool with_dead_ = false) const;

    /// The earlier in the list, the further in front.
    void RecalcViewOrders();

private:
    std::array<Template, Master::Enemy::Count> mPrefabs;
};

} // namespace Deepcall
