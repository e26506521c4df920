#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"
#include "masterdata/Enemy.hpp"

namespace Deepcall {

class Enemy;

/// The monsters of the map.
class Enemies : public Component {
public:
    Enemy* Add(Master::Enemy::Type type_, Vec2 pos_, int level_, bool has_key_, bool is_rare_, bool is_special_);
    void Clear();
    bool IsAllKeyDead() const;
};

} // namespace Deepcall
