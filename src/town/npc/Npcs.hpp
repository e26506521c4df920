#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"
#include "masterdata/Npc.hpp"

namespace Deepcall {

class Npc;

/// The townspeople of the map.
class Npcs : public Component {
public:
    void ReloadFloor();
    Npc* GetFixedNpc(Master::Npc::Type type_) const;
};

} // namespace Deepcall
