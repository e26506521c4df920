/*
 * Finds containers and items in the game's state and answers questions about what lies in the
 * bags. Containers are sought by a walk through pContainers, items by a binary search in pItems,
 * so that list has to stay sorted by id. The bag queries build on each other: the items of a
 * category, then those of one model, then those that hold nothing themselves. EnoughItemInBag and
 * DeleteItemFromBag share that last step, so the check counts the same stacks that a payment
 * takes.
 */
#include "core/state/GameData.hpp"

#include "core/state/Lists.hpp"

namespace Deepcall {

using Place = GameContainer::Place;

namespace {

std::int64_t totalOf(const GameItemList& stacks_) {
    std::int64_t total = 0;
    for (const GameItemPtr& item : stacks_)
        total += item->pStack;
    return total;
}

} // namespace

GameContainerPtr GameData::GetContainer(std::int64_t id_) const {
    return FirstWhere(pContainers, [&](const GameContainer& container) { return container.id == id_; });
}

GameContainerPtr GameData::findContainer(Place place_) const {
    return FirstWhere(pContainers, [&](const GameContainer& container) { return container.pPlace == place_; });
}

GameContainerPtr GameData::GetGroundContainer() const {
    return findContainer(Place::Ground);
}

GameContainerPtr GameData::GetHouseFloorContainer() const {
    return findContainer(Place::HouseFloor);
}

GameContainerPtr GameData::GetEquipContainer() const {
    return findContainer(Place::Equip);
}

GameContainerPtr GameData::GetItemContainer(std::int64_t item_id_) const {
    return FirstWhere(pContainers, [&](const GameContainer& container) {
        return container.pPlace == Place::Item && container.pItemId == item_id_;
    });
}

bool GameData::HoldsItems(const GameItem& item_) const {
    const GameContainerPtr inside = GetItemContainer(item_.id);
    return inside && !inside->GetItems().empty();
}

GameContainerList GameData::GetBagContainers() const {
    GameContainerList bags;
    std::ranges::copy_if(pContainers, std::back_inserter(bags), &GameContainer::IsBag);
    return bags;
}

GameItemPtr GameData::GetItem(std::int64_t id_) const {
    // Id 0 stands for no item. The search stops at the first id not below the wanted one, so the
    // match must be confirmed: with ids 3 and 7, a search for 5 stops at 7 and answers null.
    const auto found = std::ranges::lower_bound(pItems, id_, {}, &GameItem::id);
    return id_ != 0 && found != pItems.end() && (*found)->id == id_ ? *found : nullptr;
}

// The new container takes the counter's present value as its id and the counter then moves on, so
// it holds the next free id.
GameContainerPtr GameData::CreateContainer(Master::Container::Type type_, Place place_, Vec2 loc_) {
    return pContainers.emplace_back(std::make_shared<GameContainer>(
        GameContainer{.id = mContainerIncrementValue++, .pType = type_, .pPlace = place_, .pLocation = loc_}));
}

GameContainerPtr GameData::CreateItemContainer(Master::Container::Type type_, std::int64_t item_id_) {
    GameContainerPtr container = CreateContainer(type_, Place::Item);
    container->pItemId = item_id_;
    return container;
}

GameContainerPtr GameData::FindNotFullBag() const {
    return FirstWhere(pContainers, [](const GameContainer& bag) { return bag.IsBag() && !bag.IsFull(); });
}

GameItemList GameData::FindItemsWithCategoryInBag(Category category_) const {
    GameItemList found;
    for (const GameContainerPtr& bag : GetBagContainers()) {
        for (const GameItemPtr& item : bag->GetItems()) {
            if (item->pCategory == category_)
                found.push_back(item);
        }
    }
    return found;
}

GameItemList GameData::findStacksInBag(Category category_, ItemModel type_) const {
    GameItemList stacks = FindItemsWithCategoryInBag(category_);
    std::erase_if(stacks, [&](const GameItemPtr& item) { return item->pModel != type_; });
    return stacks;
}

GameItemList GameData::findTakableStacksInBag(Category category_, ItemModel type_) const {
    GameItemList stacks = findStacksInBag(category_, type_);
    std::erase_if(stacks, [this](const GameItemPtr& item) { return HoldsItems(*item); });
    return stacks;
}

GameItemPtr GameData::FindItemInBag(Category category_, ItemModel type_) const {
    const GameItemList stacks = findStacksInBag(category_, type_);
    return stacks.empty() ? nullptr : stacks.front();
}

// Stacks that hold items count here but not in EnoughItemInBag, so a total of 1 doesn't promise
// that 1 can be taken.
std::int64_t GameData::TotalItemInBag(Category category_, ItemModel type_) const {
    return totalOf(findStacksInBag(category_, type_));
}

bool GameData::EnoughItemInBag(Category category_, ItemModel type_, std::int64_t num_) const {
    return totalOf(findTakableStacksInBag(category_, type_)) >= num_;
}

// With stacks of 5 and 3 and 6 to take, the first is removed and the second keeps 2. A shortage
// isn't undone: what was there is gone and the answer is false, so ask EnoughItemInBag first where
// all or nothing is wanted.
bool GameData::DeleteItemFromBag(Category category_, ItemModel type_, std::int64_t num_) {
    // The loop walks a list of its own, so RemoveItem may change pItems and the bag meanwhile.
    for (const GameItemPtr& item : findTakableStacksInBag(category_, type_)) {
        if (num_ <= 0)
            break;
        const std::int64_t taken = std::min(num_, item->pStack);
        num_ -= taken;
        if (taken == item->pStack)
            RemoveItem(item);
        else
            item->pStack -= taken;
    }
    return num_ <= 0;
}

bool GameData::CheckContainerStorage(Category category_, ItemModel model_id_, std::int64_t stack_,
                                     const GameContainerPtr& container_) const {
    return CheckContainersStorage(category_, model_id_, stack_, {container_});
}

bool GameData::CheckContainersStorage(Category category_, ItemModel model_id_, std::int64_t stack_,
                                      const GameContainerList& containers_) const {
    // Without stacking, one container with a free entry is enough and stack_ is not looked at.
    if (!GameItem::IsStackable(category_, model_id_))
        return !std::ranges::all_of(containers_, &GameContainer::IsFull);

    const std::int64_t size = GameItem::GetStackSize(category_, model_id_);
    for (const GameContainerPtr& container : containers_) {
        // Free entries count as whole stacks, and the clamp keeps a negative count from adding to
        // the need. If a stack holds 10, then 25 units less one free entry and a room of 5 leave
        // 10 for the next container.
        stack_ -= size * std::max(container->GetFreeEntries(), 0);
        for (const GameItemPtr& item : container->GetItems()) {
            if (item->Is(category_, model_id_))
                stack_ -= item->GetStackRoom();
        }
        if (stack_ <= 0)
            return true;
    }
    return false;
}

} // namespace Deepcall
