#include "creatures/overlays/Levels.hpp"

#include "core/Managed.hpp"
#include "engine/ui/Text.hpp"

namespace Deepcall {

Level* Levels::Add(int level_) {
    Level* label = pPrefab.Instantiate(&Object()).Get<Level>();
    label->id = NextId(mControllers);
    label->pLevel->pText = "Lv." + std::to_string(level_);
    return mControllers.emplace_back(label);
}

void Levels::Remove(Level& label_) {
    std::erase(mControllers, &label_);
    label_.Object().Destroy();
}

} // namespace Deepcall
