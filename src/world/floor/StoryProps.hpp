#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Math.hpp"
#include "masterdata/Hero.hpp"
#include "masterdata/Npc.hpp"
#include "masterdata/Point.hpp"
#include "masterdata/TileLight.hpp"

namespace Engine {
class GameObject;
}

/// The small steps that the floor-entry events are made of.
namespace Deepcall::StoryProps {

/// Facing down. None when its template is missing.
GameObject* PlaceNpc(Master::Npc::Type type_, Master::Point cell_);
/// At a world point.
void PlaceLight(Master::TileLight::Type type_, Vec2 pos_);
/// Shows that a townsperson has something to say, if that person is on the map.
void Beckon(Master::Npc::Type type_);
/// Lets the tavern offer heroes of that job.
void UnlockJob(Master::Hero::Job job_);

} // namespace Deepcall::StoryProps
