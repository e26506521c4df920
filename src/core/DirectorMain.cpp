/*
 * Finds the director by its object name, caching it per game, and runs its frame step. A pause
 * holds back everything in that step except the visit, which is updated on every call.
 */
#include "core/DirectorMain.hpp"

#include "core/Floors.hpp"
#include "core/director/ServerLink.hpp"
#include "core/state/GameData.hpp"
#include "engine/scene/Scene.hpp"

namespace Deepcall {

DirectorMain& DirectorMain::Instance() {
    Ref<DirectorMain>& cached = PerGame<Ref<DirectorMain>>();
    if (!cached) {
        const GameObject* object = Scene::Find(ObjectName);
        cached = object ? object->Get<DirectorMain>() : nullptr;
    }
    return *cached;
}

DirectorMain::DirectorMain() : mServerLink(std::make_unique<ServerLink>()) {}

// Defined here because the unique_ptr needs the complete ServerLink, which the header only
// declares.
DirectorMain::~DirectorMain() = default;

void DirectorMain::Update() {
    if (!isPause()) {
        updateFieldTime();
        adjustLight();
        udpateSpawnCoolTime();
        updateBlacksmithCoolTime();
        adjustOrder();
        if (GameData::Instance().pFloor == Floors::Home)
            reviveFirstHero();
        updateSpawnUp();
        mServerLink->updateUserProp();
    }
    updateVisit();
}

} // namespace Deepcall
