#pragma once

#include "town/screens/RecipeScreen.hpp"

namespace Deepcall {

/// The alchemist's potions, in the order in which they were unlocked.
class CanvasAlchemy : public RecipeScreen {
private:
    std::vector<Kind> listProducts() const override;
};

} // namespace Deepcall
