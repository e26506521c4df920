/*
 * Answers questions about a container from its list of item ids; the items themselves belong to
 * GameData and are looked up on each call.
 */
#include "core/state/GameContainer.hpp"

#include "core/sprites/AtlasLoader.hpp"
#include "core/state/GameData.hpp"

namespace Deepcall {

int GameContainer::GetFreeEntries() const {
    // With a capacity of 20 and 22 ids this gives -2.
    return static_cast<int>(Master::Container::Capacity[pType] - std::ssize(pItemIds));
}

GameItemList GameContainer::GetItems() const {
    const GameData& data = GameData::Instance();
    GameItemList items;
    for (const std::int64_t itemId : pItemIds) {
        // An id without an item still takes up an entry in GetFreeEntries.
        if (GameItemPtr item = data.GetItem(itemId))
            items.push_back(std::move(item));
    }
    return items;
}

const Sprite* GameContainer::LoadSprite() const {
    return AtlasLoader::Get(GameItem::AtlasName, Master::Container::Names[pType]);
}

} // namespace Deepcall
