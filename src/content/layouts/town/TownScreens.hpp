#pragma once

#include "content/layouts/kit/Kit.hpp"
#include "core/DirectorMain.hpp"
#include "core/state/GameItem.hpp"
#include "masterdata/Npc.hpp"

namespace Deepcall::Layout {

/// The blacksmith's screen, and the pickers of a stone and of a soul.
void BuildBlacksmithScreens(DirectorMain& director_);
/// Alchemy, cooking, the carpenter, planting and the dragon shop.
void BuildGoodsLists(DirectorMain& director_);
/// The small windows: dragon power, the bag seller and the harvest.
void BuildOffers(DirectorMain& director_);
void BuildTeleport(DirectorMain& director_);
void BuildStorageChest(DirectorMain& director_);

/// Seen from the front.
const Sprite* NpcFigure(Master::Npc::Type type_);
/// Takes a panel off the top of a body, in which the keeper of a service says how it is used.
Text& Keeper(Box& body_, Master::Npc::Type type_, std::string advice_);

inline const Sprite* ItemIcon(Master::Item::Kind kind_) {
    return GameItem::LoadSpriteStatic(kind_.category, kind_.model);
}

} // namespace Deepcall::Layout
