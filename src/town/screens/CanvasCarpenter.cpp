/*
 * Offers the unlocked additions that belong to the chosen tab. The tab is kept in
 * mSelectedCategory, which both the list and the tab pictures are drawn from.
 */
#include "town/screens/CanvasCarpenter.hpp"

#include "core/state/GameData.hpp"
#include "ui/kit/Feedback.hpp"

namespace Deepcall {
namespace {

// Goes from type to category to tab, since the unlocks hold types only.
Master::Addon::Category tabOf(Master::Addon::Type type_) {
    return Master::Addon::GetTab(Master::Addon::Categories[type_]);
}

} // namespace

void CanvasCarpenter::SelectCategory(Category category_) {
    Sounds::Play(Sound::UISelect);
    // Set before anything is redrawn, or the old tab would stay highlighted.
    mSelectedCategory = category_;
    redrawTabs();
    Refresh();
}

std::vector<RecipeScreen::Kind> CanvasCarpenter::listProducts() const {
    std::vector<Kind> products;
    for (const Master::Addon::Type type : GameData::Instance().pAddonUnlocks) {
        if (tabOf(type) == mSelectedCategory)
            products.emplace_back(type);
    }
    return products;
}

void CanvasCarpenter::redrawTabs() {
    for (const Tab& tab : pTabs)
        tab.image->pSprite = tab.category == mSelectedCategory ? tab.chosen : tab.plain;
}

} // namespace Deepcall
