/*
 * Creates a light from its type's prefab, gives it an id and enlists it.
 */
#include "world/floor/TileLights.hpp"

namespace Deepcall {

TileLight* TileLights::Appear(Master::TileLight::Type type_, Vec2 pos_, GameObject* to_) {
    const Template& prefab =
        LoadOnce(mPrefabs.at(static_cast<std::size_t>(type_)), PrefabPrefix, Master::TileLight::Names[type_]);
    if (!prefab)
        return nullptr;

    GameObject& object = prefab.Instantiate(to_ ? to_ : &Object());
    // Local, so under another object pos_ is an offset from that object.
    object.SetLocalPosition(pos_);
    TileLight& light = *object.Get<TileLight>();
    light.Init(nextId(), type_);
    return &enlist(light);
}

} // namespace Deepcall
