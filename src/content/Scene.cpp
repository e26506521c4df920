#include "content/Scene.hpp"

#include "BuildSettings.hpp"
#include "content/SceneCore.hpp"
#include "content/combat/Combat.hpp"
#include "content/creatures/Creatures.hpp"
#include "content/layouts/Interface.hpp"
#include "content/online/Online.hpp"
#include "content/town/Town.hpp"
#include "content/world/World.hpp"
#include "core/DirectorMain.hpp"
#include "core/debug/Tester.hpp"
#include "engine/scene/Scene.hpp"
#include "tilemap/editor/DelayCall.hpp"

namespace Deepcall {

void BuildScene() {
    Scene::Build([] {
        auto& director = GameObject::Create(std::string(DirectorMain::ObjectName)).Add<DirectorMain>();
        if (BuildSettings::DebugStart)
            director.pTester = &director.Object().Add<Tester>();

        // Each of these makes its managers and screens, registers its templates and fills in the director's
        // references. Nothing may ask for the game state yet, nor in `Awake`: that would load the save too early.
        BuildCore(director);
        BuildCreatures(director);
        BuildCombat(director);
        BuildWorld(director);
        BuildInterface(director);
        BuildOnline(director);
        BuildTown(director);
    });
    Tessary::DelayCall::Initialize();
}

} // namespace Deepcall
