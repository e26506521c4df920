/*
 * Makes items and enters them in the game state. Stackable kinds go through addUnits(), which
 * fills the stacks already there before it opens new ones; the other ways lead straight to
 * create(), which gives the item its id and lists it both in its container and in
 * GameData::pItems.
 */
#include "core/state/GameItem.hpp"

#include "core/state/GameData.hpp"

#include <algorithm>

namespace Deepcall {
namespace {

using Category = GameItem::Category;

GameItemPtr create(Category category_, int model_, std::int64_t stack_, GameContainer& container_) {
    GameData& data = GameData::Instance();
    auto item = std::make_shared<GameItem>(GameItem{.id = data.CreateNewItemId(),
                                                    .pContainerId = container_.id,
                                                    .pCategory = category_,
                                                    .pModel = model_,
                                                    .pStack = stack_});
    // The container holds only the id and pItems holds the item itself, so both entries are
    // needed.
    container_.pItemIds.push_back(item->id);
    data.pItems.push_back(item);
    if (container_.IsBag() && category_ != Category::Gold)
        data.CheckUnlocks(*item);
    return item;
}

// Example with a stack size of 10: 25 units meet a stack of 7, which takes 3, and the other 22
// open stacks of 10, 10 and 2. With room for just one new stack, 12 are returned. The first pass
// covers all containers before the second starts, so no new stack opens while a matching one has
// room.
std::int64_t addUnits(Category category_, int model_, std::int64_t units_, const GameContainerList& containers_,
                      int slot_) {
    const auto fill = [&units_](GameItem& stack) {
        const std::int64_t taken = std::min(units_, stack.GetStackRoom());
        stack.pStack += taken;
        units_ -= taken;
        GameData::Instance().CheckUnlocks(stack);
    };
    for (const GameContainerPtr& container : containers_) {
        for (const GameItemPtr& stack : container->GetItems()) {
            // The slot must match too, so transfer stones to different floors stay apart.
            if (units_ > 0 && stack->Is(category_, model_) && stack->pSlotNum == slot_ && stack->GetStackRoom() > 0)
                fill(*stack);
        }
    }
    for (const GameContainerPtr& container : containers_) {
        while (units_ > 0 && !container->IsFull()) {
            const GameItemPtr stack = create(category_, model_, 0, *container);
            stack->pSlotNum = slot_;
            fill(*stack);
        }
    }
    return units_;
}

} // namespace

std::int64_t GameItem::CreateWithResource(ItemModel model_, std::int64_t stack_, const GameContainerList& containers_,
                                          int slot_) {
    return addUnits(Category::Resource, model_, stack_, containers_, slot_);
}

std::int64_t GameItem::CreateWithAddon(ItemModel model_, std::int64_t stack_, const GameContainerList& containers_) {
    if (IsStackable(Category::Addon, model_))
        return addUnits(Category::Addon, model_, stack_, containers_, 0);
    // The number asked for is not used: one item is made and nothing is reported as left over.
    // at() throws when the list is empty.
    CreateWithAddonNoStack(model_, 1, containers_.at(0));
    return 0;
}

GameItemPtr GameItem::CreateWithResourceNoStack(ItemModel model_, std::int64_t stack_,
                                                const GameContainerPtr& container_) {
    return create(Category::Resource, model_, std::max<std::int64_t>(stack_, 1), *container_);
}

GameItemPtr GameItem::CreateWithAddonNoStack(ItemModel model_, std::int64_t stack_,
                                             const GameContainerPtr& container_) {
    GameItemPtr item = create(Category::Addon, model_, std::max<std::int64_t>(stack_, 1), *container_);
    for (const Master::Addon::Storage& storage : Master::Addon::ContainerTypes) {
        // A storage kind also gets a container tied to the item's id; packBagIntoChest() looks it
        // up by that id right afterwards.
        if (item->Is(Category::Addon, storage.addon))
            GameData::Instance().CreateItemContainer(storage.container, item->id);
    }
    return item;
}

GameItemPtr GameItem::CreateWithEquip(Category category_, ItemModel model_, const GameContainerPtr& container_) {
    // The piece has no attributes yet; rolling them takes a separate call of Reroll().
    return create(category_, model_, 1, *container_);
}

GameItemPtr GameItem::CreateWithGold(std::int64_t gold_, const GameContainerPtr& container_) {
    // Gold has the single model 0, and its amount is taken as given, without the lower limit of 1
    // used for resources and addons.
    return create(Category::Gold, 0, gold_, *container_);
}

GameItemPtr GameItem::CreateWithSoul(ItemModel model_, const GameContainerPtr& container_) {
    return create(Category::Soul, model_, 1, *container_);
}

} // namespace Deepcall
