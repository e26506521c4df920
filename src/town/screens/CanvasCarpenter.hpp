#pragma once

#include "masterdata/Addon.hpp"
#include "town/screens/RecipeScreen.hpp"

namespace Deepcall {

/// What the carpenter builds for the home, under four tabs. It reopens on the tab that it was closed on.
class CanvasCarpenter : public RecipeScreen {
public:
    using Category = Master::Addon::Category;

    struct Tab {
        Category category;
        Ref<Image> image;
        const Sprite* plain;
        const Sprite* chosen;
    };

    std::vector<Tab> pTabs;

    void SelectCategory(Category category_);

    void Awake() override { redrawTabs(); }

private:
    std::vector<Kind> listProducts() const override;
    void redrawTabs();

    Category mSelectedCategory = Category::Container;
};

} // namespace Deepcall
