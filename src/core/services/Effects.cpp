/*
 * Creates effects from templates that are loaded on first use and kept per type, and removes them
 * by tag. The tag is the only link between the two: nothing here remembers an effect, so one given
 * its own tag survives a `Clear` with the default.
 */
#include "core/services/Effects.hpp"

#include "core/Manager.hpp"
#include "engine/scene/Scene.hpp"

namespace Deepcall {

GameObject* Effects::Appear(Master::Effect::Type type_, Vec2 pos_, GameObject* to_, std::string_view tag_) {
    const Template& prefab =
        LoadOnce(mPrefabs.at(static_cast<std::size_t>(type_)), "Prefabs/Effect/Effect", Master::Effect::Names[type_]);
    if (!prefab)
        return nullptr;

    GameObject* effect = nullptr;
    // Placed before it wakes, so that its first particles appear in the right spot.
    Scene::Build([&] {
        effect = &prefab.Instantiate(to_ ? to_ : &Object());
        effect->SetLocalPosition(pos_);
        effect->SetLocalScale(1);
        effect->SetTag(std::string(tag_));
    });
    // Set inside the build step, which has run by now.
    return effect;
}

void Effects::Clear(std::string_view tag_) {
    for (GameObject* effect : Scene::FindWithTag(tag_))
        effect->Destroy();
}

} // namespace Deepcall
