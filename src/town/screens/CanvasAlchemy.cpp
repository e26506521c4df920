/*
 * Lists the unlocked potions for RecipeScreen by copying the saved unlocks with their order kept.
 */
#include "town/screens/CanvasAlchemy.hpp"

#include "core/state/GameData.hpp"

namespace Deepcall {

std::vector<RecipeScreen::Kind> CanvasAlchemy::listProducts() const {
    const auto& unlocked = GameData::Instance().pAlchemyUnlocks;
    return {unlocked.begin(), unlocked.end()};
}

} // namespace Deepcall
