/*
 * Moves items between containers and removes them from the game. An item's place is recorded
 * twice, in its pContainerId and in the container's pItemIds, and both must change together.
 * Unless stacking is turned off, stackable items first fill up stacks of their kind and only the
 * rest takes an entry. What is used up goes through RemoveItem, which also clears the slot of a
 * wearer and removes what the item held.
 */
#include "core/state/GameData.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/SaveBounds.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"

namespace Deepcall {
namespace {

/// Pours up to `units_` into the container's stacks of the item's kind, and answers how many went in.
std::int64_t pourInto(const GameContainer& container_, const GameItem& kind_, std::int64_t units_) {
    // Asked for 10 units with rooms of 4 and 3, it pours 7; the caller must take them off the
    // source.
    std::int64_t poured = 0;
    for (const GameItemPtr& stack : container_.GetItems()) {
        if (!stack->Is(kind_.pCategory, kind_.pModel))
            continue;
        const std::int64_t taken = std::min(units_ - poured, stack->GetStackRoom());
        stack->pStack += taken;
        poured += taken;
    }
    return poured;
}

void addOneUnit(const GameItem& kind_, const GameContainerPtr& to_, bool nostack_) {
    if (!nostack_ && pourInto(*to_, kind_, 1) == 1)
        return;
    if (kind_.pCategory == GameItem::Category::Addon) {
        if (nostack_)
            GameItem::CreateWithAddonNoStack(kind_.pModel, 1, to_);
        else
            GameItem::CreateWithAddon(kind_.pModel, 1, {to_});
    } else if (nostack_) {
        // A transfer stone keeps its destination.
        GameItem::CreateWithResourceNoStack(kind_.pModel, 1, to_)->pSlotNum = kind_.pSlotNum;
    } else {
        GameItem::CreateWithResource(kind_.pModel, 1, {to_}, kind_.pSlotNum);
    }
}

} // namespace

bool GameData::MoveItem(GameItemPtr item_, const GameContainerPtr& to_, bool nostack_) {
    // Gold bound for a bag ends in the purse, so even a full bag takes it.
    if (item_->pCategory == Category::Gold && to_->IsBag()) {
        AddToPurse(pGold, item_->pStack);
        RemoveItem(item_);
        return true;
    }
    const GameContainerPtr from = GetContainer(item_->pContainerId);
    // Both refusals come before any change, so on false the item is where it was.
    if (to_->IsFull() || !from)
        return false;
    if (to_->IsBag())
        CheckUnlocks(*item_);
    // Unlisted before pouring, or a move within one container could pour the item into itself.
    std::erase(from->pItemIds, item_->id);

    if (!nostack_ && GameItem::IsStackable(item_->pCategory, item_->pModel)) {
        item_->pStack -= pourInto(*to_, *item_, item_->pStack);
        if (item_->pStack == 0) {
            RemoveItem(item_);
            return true;
        }
    }
    item_->pContainerId = to_->id;
    to_->pItemIds.push_back(item_->id);
    return true;
}

bool GameData::MoveItemOne(GameItemPtr item_, const GameContainerPtr& to_, bool nostack_) {
    if (!GameItem::IsStackable(item_->pCategory, item_->pModel))
        return MoveItem(item_, to_, false);
    if (to_->IsFull() || !GetContainer(item_->pContainerId))
        return false;
    addOneUnit(*item_, to_, nostack_);
    // The source gives up its unit only once the new one is placed, and is removed with its last.
    if (--item_->pStack <= 0)
        RemoveItem(item_);
    return true;
}

// Taken by value: a reference to an element of pItems would not survive the erasing.
void GameData::RemoveItem(GameItemPtr item_) {
    if (item_->pContainerId == GetEquipContainer()->id)
        unequip(*item_);
    if (const GameContainerPtr inside = GetItemContainer(item_->id)) {
        // Taken off pContainers first, so the calls for the contents find no holder and leave its
        // id list alone while the contents are walked.
        std::erase(pContainers, inside);
        for (const GameItemPtr& content : inside->GetItems())
            RemoveItem(content);
    }
    if (const GameContainerPtr holder = GetContainer(item_->pContainerId))
        std::erase(holder->pItemIds, item_->id);
    std::erase(pItems, item_);
}

void GameData::unequip(const GameItem& item_) {
    for (const auto& hero : DirectorMain::Instance().pParty->GetHeroList()) {
        for (const Defines::EquipLayer layer : Defines::EquipSlots) {
            if (hero->GetEquipId(layer) == item_.id) {
                hero->ResetEquip(layer, true);
                return;
            }
        }
    }
}

} // namespace Deepcall
