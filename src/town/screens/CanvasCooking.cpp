/*
 * Sets up RecipeScreen for cooking and lists the unlocked dishes for it.
 */
#include "town/screens/CanvasCooking.hpp"

#include "core/state/GameData.hpp"

#include <algorithm>

namespace Deepcall {

CanvasCooking::CanvasCooking()
    : RecipeScreen({.costsGold = false,
                    .madeSound = Master::Sound::Type::OtherCooking,
                    .madeLine = "料理を作成してバッグに入れました"}) {}

std::vector<RecipeScreen::Kind> CanvasCooking::listProducts() const {
    std::vector<Kind> dishes;
    // Walks the table and not the unlocks, so a dish that was unlocked twice still gets one entry
    // per table row.
    for (const Master::Resource::Unlock& row : Master::Resource::CookingUnlockKeys) {
        if (std::ranges::count(GameData::Instance().pCookingUnlocks, row.product) > 0)
            dishes.emplace_back(row.product);
    }
    return dishes;
}

} // namespace Deepcall
