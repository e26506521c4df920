/*
 * Sets up the town: the NPC templates are registered before the object that holds the NPC manager
 * is created, and the service screens are built last.
 */
#include "content/town/Town.hpp"

#include "content/layouts/town/TownScreens.hpp"
#include "content/town/NpcTemplates.hpp"
#include "core/DirectorMain.hpp"
#include "town/npc/Npcs.hpp"

namespace Deepcall {

void BuildTown(DirectorMain& director_) {
    RegisterNpcTemplates();
    director_.pNpcs = &GameObject::Create("Npcs").Add<Npcs>();

    using namespace Layout;
    BuildBlacksmithScreens(director_);
    BuildGoodsLists(director_);
    BuildOffers(director_);
    BuildTeleport(director_);
    BuildStorageChest(director_);
}

} // namespace Deepcall
