/*
 * Turns a kind, which is a category with a model, into an icon and name for a list line or a
 * sample item with a stack of 1.
 */
#include "town/screens/GoodsLine.hpp"

#include "core/state/GameItem.hpp"

namespace Deepcall {

void GoodsLine::SetKind(Master::Item::Kind kind_) {
    pAssetButton->SetSprite(GameItem::LoadSpriteStatic(kind_.category, kind_.model));
    pTextName->pText = GameItem::GetNameStatic(kind_.category, kind_.model);
}

GameItem SampleOf(Master::Item::Kind kind_) {
    GameItem sample;
    sample.pCategory = kind_.category;
    sample.pModel = kind_.model;
    sample.pStack = 1;
    return sample;
}

} // namespace Deepcall
