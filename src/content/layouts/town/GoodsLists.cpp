#include "content/layouts/town/TownScreens.hpp"
#include "town/screens/CanvasAlchemy.hpp"
#include "town/screens/CanvasCarpenter.hpp"
#include "town/screens/CanvasCooking.hpp"
#include "town/screens/CanvasDragonShop.hpp"
#include "town/screens/CanvasFarmPlant.hpp"
#include "town/screens/GoodsLine.hpp"

namespace Deepcall::Layout {
namespace {

constexpr float PriceWidth = 170;
constexpr float WarePriceWidth = 100;
/// The materials are listed below the description.
constexpr float RecipeHeight = 384;
constexpr float CurrencySize = 32;
constexpr Vec2 SeedWindow{DialogWidth, 684};

GoodsLine& goodsLine(Box& box_, float price_width_ = 0) {
    auto& line = box_.Object().Add<GoodsLine>();
    line.pButtonBack = &LineButton(box_);
    line.pAssetButton = &PictureCell(box_.CutLeft(Theme::TouchSize, 12));
    if (price_width_ > 0)
        line.pTextPrice = &Label(box_.CutRight(price_width_), "", Theme::Body, Theme::Heading, Anchor::Right);
    line.pTextName = &Label(box_);
    return line;
}

void plainLine(Box box_) {
    goodsLine(box_);
}

void pricedLine(Box box_) {
    goodsLine(box_, PriceWidth);
}

void wareLine(Box box_) {
    GoodsLine& line = goodsLine(box_, WarePriceWidth);
    const Box currency = box_.CutRight(CurrencySize);
    line.pImageGold = &Icon(currency, Symbol("Coin"));
    line.pImageGem = &Icon(currency, Symbol("Gem"));
}

void furnishRecipes(RecipeScreen& screen_, Box body_, std::string make_, std::string hint_, EntryBuilder line_) {
    screen_.pButtonMake = &MainButton(Footer(body_), std::move(make_), [&screen_] { screen_.OnPushedMake(); });
    screen_.pItemDetail = &DetailPane(body_.CutBottom(RecipeHeight));
    screen_.pList = &List(body_, ListGeometry::Lines(), std::move(hint_), std::move(line_));
}

CanvasAlchemy& alchemy() {
    auto& screen = NewScreen<CanvasAlchemy>("CanvasAlchemy");
    furnishRecipes(screen, Window(screen, "錬金術"), "作成する", "素材を手に入れると\n作れるものが増えます",
                   pricedLine);
    return screen;
}

CanvasCooking& cooking() {
    auto& screen = NewScreen<CanvasCooking>("CanvasCooking");
    furnishRecipes(screen, Window(screen, "キッチン"), "料理する", "食材を手に入れると\n作れる料理が増えます",
                   plainLine);
    return screen;
}

void carpenterTabs(CanvasCarpenter& screen_, Box row_) {
    using enum CanvasCarpenter::Category;
    constexpr std::array Tabs{std::pair{Container, "収納"}, std::pair{Wall, "壁・柵"}, std::pair{Floor, "床"},
                              std::pair{Other, "その他"}};
    for (int column = 0; const auto& tab : Tabs) {
        const Button& button = TextButton(row_.Column(column++, Tabs.size(), Theme::Gap / 2), tab.second,
                                          [&screen_, category = tab.first] { screen_.SelectCategory(category); });
        screen_.pTabs.push_back({tab.first, button.Object().Get<Image>(), Skin("Button"), Skin("ButtonPrimary_Down")});
    }
}

CanvasCarpenter& carpenter() {
    auto& screen = NewScreen<CanvasCarpenter>("CanvasCarpenter");
    Box body = Window(screen, "大工");
    carpenterTabs(screen, body.CutTop(Theme::TouchSize));
    furnishRecipes(screen, body, "作成する", "素材を手に入れると\n作れるものが増えます", pricedLine);
    return screen;
}

CanvasFarmPlant& planting() {
    auto& screen = NewScreen<CanvasFarmPlant>("CanvasFarmPlant");
    Box body = Window(screen, "種まき", SeedWindow);
    screen.pButtonPlant = &MainButton(Footer(body), "植える", [&screen] { screen.OnClickPlant(); });
    screen.pList = &List(body, ListGeometry::Lines(), "種を持っていません", plainLine);
    return screen;
}

CanvasDragonShop& dragonShop() {
    auto& screen = NewScreen<CanvasDragonShop>("CanvasDragonShop");
    const ListWindow window = ListScreen(screen, "ドラゴンのお店", "売り切れです", wareLine, true);
    screen.pList = &window.list;
    screen.pItemDetail = window.detail;
    screen.pButtonBuy = &MainButton(window.footer, "購入する", [&screen] { screen.OnPushedMake(); });
    return screen;
}

} // namespace

void BuildGoodsLists(DirectorMain& director_) {
    director_.pCanvasAlchemy = &alchemy();
    director_.pCanvasCooking = &cooking();
    director_.pCanvasCarpenter = &carpenter();
    director_.pCanvasFarmPlant = &planting();
    director_.pCanvasDragonShop = &dragonShop();
}

} // namespace Deepcall::Layout
