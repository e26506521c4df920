#pragma once

#include "core/Manager.hpp"

namespace Engine {
class Text;
}

namespace Deepcall {

/// The "Lv." label of a monster, which places it.
class Level : public Component {
public:
    std::int64_t id = 0;
    Ref<Text> pLevel;
};

/// The level labels under monsters.
class Levels : public Manager<Level> {
public:
    Template pPrefab;

    Level* Add(int level_);
};

} // namespace Deepcall
