#pragma once

#include "content/layouts/kit/Kit.hpp"
#include "core/DirectorMain.hpp"
#include "core/state/GameItem.hpp"

namespace Deepcall::Layout {

/// The blacksmith's screen, and the pickers of a stone and of a soul.
void BuildBlacksmithScreens(DirectorMain& director_);
/// Alchemy, cooking, the carpenter, planting and the dragon shop.
void BuildGoodsLists(DirectorMain& director_);
/// The small windows: dragon power, the bag seller and the harvest.
void BuildOffers(DirectorMain& director_);
void BuildTeleport(DirectorMain& director_);
void BuildStorageChest(DirectorMain& director_);

inline const Sprite* ItemIcon(Master::Item::Kind kind_) {
    return GameItem::LoadSpriteStatic(kind_.category, kind_.model);
}

} // namespace Deepcall::Layout
