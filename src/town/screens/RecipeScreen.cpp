/*
 * Runs a recipe list from choice to finished item, with the products supplied by the subclass
 * through listProducts. Choosing a line shows its needs and sets the make button; making pays,
 * puts one unit into the bags and shows the needs again. The selection survives a making but not a
 * Refresh.
 */
#include "town/screens/RecipeScreen.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "town/Bags.hpp"
#include "town/screens/GoodsLine.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/items/ItemDetail.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/ListView.hpp"
#include "ui/kit/Theme.hpp"

#include <fmt/format.h>

namespace Deepcall {
namespace {

// Every category other than Addon is looked up in the Resource table, so listProducts must return
// only kinds that these two tables cover.
const Master::Recipe& recipeOf(Master::Item::Kind product_) {
    return product_.category == Master::Item::Category::Addon ? Master::Addon::MakeRes[product_.model]
                                                              : Master::Resource::MakeRes[product_.model];
}

// Gold is compared even when costsGold is false; that flag governs what is shown, not what is
// charged.
bool checkResource(const Master::Recipe& recipe_) {
    return GameData::Instance().pGold >= recipe_.gold && Bags::HoldAll(recipe_.ingredients);
}

std::string describe(const Master::Ingredient& needed_) {
    return fmt::format(" ・{} × {} ({})", GameItem::GetNameStatic(needed_.category, needed_.model), needed_.count,
                       Bags::Count({needed_.category, needed_.model}));
}

} // namespace

void RecipeScreen::Show() {
    open();
    Refresh();
    Sounds::Play(Sound::UIDone);
}

void RecipeScreen::Refresh() {
    mSelected.reset();
    pButtonMake->pInteractable = false;
    pItemDetail->Clear();
    pList->Clear();
    for (const Kind product : listProducts()) {
        auto& line = pList->Add<GoodsLine>();
        line.SetKind(product);
        if (mCraft.costsGold)
            line.pTextPrice->pText = fmt::format("費用: {}G", recipeOf(product).gold);
        // The handler refers to the line itself, so it must not be called once the list has
        // dropped that line.
        line.pButtonBack->pOnClick = [this, &line, product] { OnPushedLine(line, product); };
    }
}

void RecipeScreen::OnPushedLine(const GoodsLine& line_, Kind product_) {
    Sounds::Play(Sound::UISelect);
    pList->Select(line_);
    mSelected = product_;
    dispDetail(product_);
}

void RecipeScreen::OnPushedMake() {
    // Room is checked before anything is paid. Whether the recipe can be paid for is not tested
    // here: that rests on the button state set by dispDetail.
    if (!mSelected || !Bags::CheckRoom())
        return;
    const Master::Recipe& recipe = recipeOf(*mSelected);
    GameData::Instance().pGold -= recipe.gold;
    Bags::TakeAll(recipe.ingredients);
    Bags::PutOne(*mSelected);

    Sounds::Play(mCraft.madeSound);
    Feed(std::string(mCraft.madeLine));
    if (mCraft.costsGold)
        DirectorMain::Instance().pCanvasControl->ForceRedrawGold();
    // Counts have changed, so the button must be judged again. With 5 held and 3 needed, one
    // making leaves 2 and turns it off.
    dispDetail(*mSelected);
}

void RecipeScreen::dispDetail(Kind product_) {
    const Master::Recipe& recipe = recipeOf(product_);
    std::vector<std::string> lines{"作成材料"};
    std::vector<std::string> unmet;
    // Adds a line to the detail text and, when its need is not met, also to the list tinted in the
    // warning colour.
    const auto add = [&](const std::string& line, bool met) {
        lines.push_back(line);
        if (!met)
            unmet.push_back(line);
    };
    if (mCraft.costsGold)
        add(fmt::format(" ・費用 : {}G", recipe.gold), GameData::Instance().pGold >= recipe.gold);
    for (const Master::Ingredient& needed : recipe.ingredients)
        add(describe(needed), Bags::Hold({needed.category, needed.model}, needed.count));
    pItemDetail->BuildItem(SampleOf(product_), lines);
    pItemDetail->TintLines(unmet, Theme::Bad);
    pButtonMake->pInteractable = checkResource(recipe);
}

} // namespace Deepcall
