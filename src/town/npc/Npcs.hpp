#pragma once

#include "town/npc/Npc.hpp"
#include "world/MapObjects.hpp"

#include <array>

namespace Deepcall {

/// The townspeople, gates, switches and dragons of the current map.
class Npcs : public MapObjects<Npc> {
public:
    /// Followed by the kind's name.
    static constexpr std::string_view PrefabPrefix = "Prefabs/Npc/Npc";

    /// It stands on the lower edge of the cell. None when the kind's template is missing.
    Npc* Add(Npc::Type type_, const PosDir& posdir_);
    /// Removes everybody, and places those whom the story puts on this map.
    void ReloadFloor();
    void RemoveNPC(Npc& controller_) { Remove(controller_); }

    /// The oldest of that kind, or none.
    Npc* GetFixedNpc(Npc::Type type_) const;
    /// The id of the oldest whose talk area holds the world point, else 0.
    std::int64_t CheckHit(Vec2 pos_) const { return hitAt(pos_); }
    void Talk(std::int64_t npc_id_);

private:
    std::array<Template, Master::Npc::Count> mPrefabs;
};

} // namespace Deepcall
