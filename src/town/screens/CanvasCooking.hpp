#pragma once

#include "town/screens/RecipeScreen.hpp"

namespace Deepcall {

/// The kitchen's unlocked dishes, in the order of their table. They cost no gold.
class CanvasCooking : public RecipeScreen {
public:
    CanvasCooking();

private:
    std::vector<Kind> listProducts() const override;
};

} // namespace Deepcall
