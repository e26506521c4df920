#include "world/floor/TileLights.hpp"

namespace Deepcall {

std::string TileLights::GetPrefabPath(Master::TileLight::Type type_) {
    return "Prefabs/TileLight/TileLight" + std::string(Master::TileLight::Names[type_]);
}

TileLight* TileLights::Appear(Master::TileLight::Type type_, Vec2 pos_, GameObject* to_) {
    Template& prefab = mPrefabs.at(static_cast<std::size_t>(type_));
    if (!prefab)
        prefab = Templates::Load(GetPrefabPath(type_));
    if (!prefab)
        return nullptr;

    GameObject& object = prefab.Instantiate(to_ ? to_ : &Object());
    object.SetLocalPosition(pos_);
    TileLight& light = *object.Get<TileLight>();
    light.Init(nextId(), type_);
    return &enlist(light);
}

} // namespace Deepcall
