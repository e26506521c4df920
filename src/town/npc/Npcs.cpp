/*
 * Places townspeople on the current map from templates that are loaded at a kind's first use and
 * kept in mPrefabs. ReloadFloor empties the set and refills it through Add, while GetFixedNpc and
 * Talk look up people already placed, by kind or by id.
 */
#include "town/npc/Npcs.hpp"

#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "world/map/MapLoader.hpp"

namespace Deepcall {

Npc* Npcs::Add(Npc::Type type_, const PosDir& posdir_) {
    Template& prefab = mPrefabs.at(static_cast<std::size_t>(type_));
    // A template that fails to load stays empty, so the next Add of that kind tries again.
    if (!prefab)
        prefab = Templates::Load(std::string(PrefabPrefix).append(Master::Npc::Names[type_]));
    if (!prefab)
        return nullptr;
    Npc& npc = place(prefab, DirectorMain::Instance().pMapLoader->GetCellFoot(posdir_.pPos));
    npc.Init(nextId(), type_, 1);
    npc.ChangeDirection(posdir_.pDir);
    return &enlist(npc);
}

void Npcs::ReloadFloor() {
    Clear();
    if (GameData::Instance().pFloor == Floors::TreasureRoom)
        return;
    using enum Npc::Type;
    for (const Npc::Type type : {Shopkeeper, Carpenter, Adboard, Transmage, Buyer, Bartender, Alchemist, Blacksmith,
                                 Priest, Seller, Oldfighter, BagSeller, QuestBoard}) {
        // A zero position means that the kind isn't placed on this floor.
        if (const PosDir place = Npc::GetLoadPosDir(type); place.pPos != Vec2{})
            Add(type, place);
    }
}

Npc* Npcs::GetFixedNpc(Npc::Type type_) const {
    return findIf([type_](const Npc& npc) { return npc.GetType() == type_; });
}

void Npcs::Talk(std::int64_t npc_id_) {
    if (Npc* npc = find(npc_id_))
        npc->Talk();
}

} // namespace Deepcall
