#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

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
class Levels : public Component {
public:
    Template pPrefab;

    Level* Add(int level_);
    void Remove(Level& label_);

private:
    std::vector<Ref<Level>> mControllers;
};

} // namespace Deepcall
