#include "creatures/overlays/Gages.hpp"

#include "core/Managed.hpp"

namespace Deepcall {

Gage* Gages::Add(Defines::GageType type_) {
    const Template& prefab =
        LoadOnce(mPrefabs[static_cast<std::size_t>(type_)], "Prefabs/UI/Gage", Defines::GageNames[type_]);
    if (!prefab)
        return nullptr;
    Gage* gage = prefab.Instantiate(&Object()).Get<Gage>();
    gage->id = NextId(mControllers);
    return mControllers.emplace_back(gage);
}

void Gages::Remove(Gage& gage_) {
    std::erase(mControllers, &gage_);
    gage_.Object().Destroy();
}

} // namespace Deepcall
