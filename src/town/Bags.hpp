#pragma once

#include "masterdata/Item.hpp"

#include <cstdint>

/// What the town's services ask of the player's bags, all taken together.
namespace Deepcall::Bags {

std::int64_t Count(Master::Item::Kind kind_);
bool Hold(Master::Item::Kind kind_, std::int64_t num_ = 1);
bool HoldAll(Master::View<Master::Ingredient> ingredients_);
void Take(Master::Item::Kind kind_, std::int64_t num_ = 1);
void TakeAll(Master::View<Master::Ingredient> ingredients_);

/// Whether a bag has a free entry; when none has, the message feed says so.
bool CheckRoom();
/// One unit of a resource or of something to place at home.
void PutOne(Master::Item::Kind kind_);
/// As a stack of its own in the first bag, even a full one.
void PutRegardless(Master::Resource::Type type_, std::int64_t num_);
void AddBag();

} // namespace Deepcall::Bags
