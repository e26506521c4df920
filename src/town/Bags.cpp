/*
 * Answers the town's questions about the player's bags and changes their contents, passing each
 * call on to the shared GameData. The functions keep no state, and taking does not check the
 * stock, so `Hold` or `HoldAll` comes first.
 */
#include "town/Bags.hpp"

#include "core/state/GameData.hpp"
#include "ui/kit/Feedback.hpp"

#include <algorithm>

namespace Deepcall::Bags {

using Master::Ingredient;
using Master::Item::Kind;

std::int64_t Count(Kind kind_) {
    return GameData::Instance().TotalItemInBag(kind_.category, kind_.model);
}

bool Hold(Kind kind_, std::int64_t num_) {
    return GameData::Instance().EnoughItemInBag(kind_.category, kind_.model, num_);
}

// True for an empty list.
bool HoldAll(Master::View<Ingredient> ingredients_) {
    return std::ranges::all_of(ingredients_, [](const Ingredient& needed) {
        return Hold({needed.category, needed.model}, needed.count);
    });
}

void Take(Kind kind_, std::int64_t num_) {
    GameData::Instance().DeleteItemFromBag(kind_.category, kind_.model, num_);
}

// Goes entry by entry, without asking whether the later ones are there.
void TakeAll(Master::View<Ingredient> ingredients_) {
    for (const Ingredient& needed : ingredients_)
        Take({needed.category, needed.model}, needed.count);
}

bool CheckRoom() {
    if (GameData::Instance().FindNotFullBag())
        return true;
    Feed("バッグに空きがありません！");
    return false;
}

// Whatever is not an Addon is created as a resource, so `model` must then be a resource type.
void PutOne(Kind kind_) {
    const GameContainerList bags = GameData::Instance().GetBagContainers();
    if (kind_.category == Master::Item::Category::Addon)
        GameItem::CreateWithAddon(kind_.model, 1, bags);
    else
        GameItem::CreateWithResource(kind_.model, 1, bags);
}

// Needs at least one bag, since front() of an empty list is undefined.
void PutRegardless(Master::Resource::Type type_, std::int64_t num_) {
    GameItem::CreateWithResourceNoStack(type_, num_, GameData::Instance().GetBagContainers().front());
}

void AddBag() {
    GameData::Instance().CreateContainer(Master::Container::Type::Bag, GameContainer::Place::Personal);
}

} // namespace Deepcall::Bags
