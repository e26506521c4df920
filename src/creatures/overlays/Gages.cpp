/*
 * Creates gauges under this object from a template kept for each type, then numbers each one and
 * records it with the manager.
 */
#include "creatures/overlays/Gages.hpp"

namespace Deepcall {

Gage* Gages::Add(Defines::GageType type_) {
    const Template& prefab =
        LoadOnce(mPrefabs[static_cast<std::size_t>(type_)], "Prefabs/UI/Gage", Defines::GageNames[type_]);
    if (!prefab)
        return nullptr;
    Gage* gage = prefab.Instantiate(&Object()).Get<Gage>();
    gage->id = nextId();
    return mControllers.emplace_back(gage);
}

} // namespace Deepcall
