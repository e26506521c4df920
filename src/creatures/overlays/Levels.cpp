/*
 * Makes each label a child of this object, numbers it, writes its text and records it with the
 * manager.
 */
#include "creatures/overlays/Levels.hpp"

#include "engine/ui/Text.hpp"

namespace Deepcall {

Level* Levels::Add(int level_) {
    Level* label = pPrefab.Instantiate(&Object()).Get<Level>();
    label->id = nextId();
    label->pLevel->pText = "Lv." + std::to_string(level_);
    return mControllers.emplace_back(label);
}

} // namespace Deepcall
