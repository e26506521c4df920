/*
 * Turns short story requests into calls on the director's managers or changes of the story
 * switches.
 */
#include "world/floor/StoryProps.hpp"

#include "core/DirectorMain.hpp"
#include "creatures/overlays/Balloon.hpp"
#include "masterdata/SW.hpp"
#include "town/npc/Npc.hpp"
#include "town/npc/Npcs.hpp"
#include "world/floor/TileLights.hpp"
#include "world/map/PosDir.hpp"

namespace Deepcall::StoryProps {

GameObject* PlaceNpc(Master::Npc::Type type_, Master::Point cell_) {
    const Npc* npc = DirectorMain::Instance().pNpcs->Add(type_, PosDir(cell_.x, cell_.y, Defines::Direction::Down));
    return npc ? &npc->Object() : nullptr;
}

void PlaceLight(Master::TileLight::Type type_, Vec2 pos_) {
    DirectorMain::Instance().pTileLights->Appear(type_, pos_);
}

void Beckon(Master::Npc::Type type_) {
    if (Npc* npc = DirectorMain::Instance().pNpcs->GetFixedNpc(type_))
        npc->AppearBalloon(Balloon::Type::Dots);
}

void UnlockJob(Master::Hero::Job job_) {
    // Jobs own consecutive switches from the offset on, in the order of their enum values.
    // Renumbering a job would make it read another job's switch.
    SW::Set(SW::Index{static_cast<int>(SW::Index::JobUnlockOffset) + static_cast<int>(job_)}, SW::Flag::On);
}

} // namespace Deepcall::StoryProps
