/*
 * Builds five town screens in which goods are picked from a list, and stores a pointer to each in
 * the director. A screen opens a window and cuts strips off its body for parts such as the keeper,
 * the tabs, the footer or the detail pane, and the list gets what remains. Cuts shrink the body,
 * so the order of the calls decides the layout. The list is handed a line builder, which adds a
 * GoodsLine to an entry and fills in its pointers by way of goodsLine.
 */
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
// Narrower than PriceWidth because the currency icon stands beside the price: 108 + 32 = 140 of
// the 170, gaps aside.
constexpr float WarePriceWidth = 108;
/// The materials are listed below the description.
constexpr float RecipeHeight = 384;
constexpr float CurrencySize = 32;
constexpr float TabIconSize = 32;
constexpr Vec2 SeedWindow{DialogWidth, 684};

// The box comes by reference, so a caller can go on cutting what is left after the picture and the
// price. The button is made first, while the box still spans the whole line. With a price width of
// 0 no price label is made, and pTextPrice stays as GoodsLine initialised it.
GoodsLine& goodsLine(Box& box_, float price_width_ = 0) {
    auto& line = box_.Object().Add<GoodsLine>();
    line.pButtonBack = &LineButton(box_);
    line.pAssetButton = &PictureCell(box_.CutLeft(Theme::TouchSize, 12));
    if (price_width_ > 0)
        line.pTextPrice = &Label(box_.CutRight(price_width_).Inset({0, 0, Theme::Gap, 0}), "", Theme::Body,
                                 Theme::Heading, Anchor::Right);
    line.pTextName = &Label(box_);
    return line;
}

void plainLine(Box box_) {
    goodsLine(box_);
}

void pricedLine(Box box_) {
    goodsLine(box_, PriceWidth);
}

/// The seeds' pouches are all alike, so the line shows the crop too.
void seedLine(Box box_) {
    // Measured before goodsLine cuts the box, so the crop lies at the right end of the whole line.
    // Inset returns a copy, so this cut takes no room from the name.
    const Box crop = box_.Inset(Theme::Gap * 2, Theme::Gap).CutRight(Theme::TouchSize);
    GoodsLine& line = goodsLine(box_);
    line.pImageCrop = &Icon(crop);
}

void wareLine(Box box_) {
    GoodsLine& line = goodsLine(box_, WarePriceWidth);
    // goodsLine has already taken the price off the right, so this square lies just left of it.
    // Both icons share the square, and showing both would draw one over the other.
    const Box currency = box_.CutRight(CurrencySize);
    line.pImageGold = &Icon(currency, Symbol("Coin"));
    line.pImageGem = &Icon(currency, Symbol("Gem"));
}

// The footer and the detail pane come off the bottom before the list takes the rest. The button's
// action holds the screen by reference, so the screen must outlive the button.
void furnishRecipes(RecipeScreen& screen_, Box body_, std::string make_, EmptyNote hint_, EntryBuilder line_) {
    screen_.pButtonMake = &MainButton(Footer(body_), std::move(make_), [&screen_] { screen_.OnPushedMake(); });
    screen_.pItemDetail = &DetailPane(body_.CutBottom(RecipeHeight));
    screen_.pList = &List(body_, ListGeometry::Lines(), std::move(hint_), std::move(line_));
}

CanvasAlchemy& alchemy() {
    auto& screen = NewScreen<CanvasAlchemy>("CanvasAlchemy");
    Box body = Window(screen, "錬金術");
    Keeper(body, Master::Npc::Type::Alchemist,
           "材料とお代を頂ければ、ポーションを作ります。\n（　）の中は、お手持ちの材料の数です。");
    furnishRecipes(screen, body, "作成する", {"素材を手に入れると、作れる薬が増えます", "Flask"}, pricedLine);
    return screen;
}

CanvasCooking& cooking() {
    auto& screen = NewScreen<CanvasCooking>("CanvasCooking");
    furnishRecipes(screen, Window(screen, "キッチン"), "料理する", {"食材を手に入れると、作れる料理が増えます", "Pot"},
                   plainLine);
    return screen;
}

void carpenterTabs(CanvasCarpenter& screen_, Box row_) {
    struct Tab {
        CanvasCarpenter::Category category;
        const char* caption;
        Master::Addon::Type example;
    };
    using enum CanvasCarpenter::Category;
    using Addon = Master::Addon::Type;
    constexpr std::array Tabs{Tab{Container, "収納", Addon::WoodenChest}, Tab{Wall, "壁・柵", Addon::FenceWood},
                              Tab{Floor, "床", Addon::FloorWood}, Tab{Other, "その他", Addon::Kitchen}};
    for (int column = 0; const Tab& tab : Tabs) {
        // The category is copied into the action because Tabs is a local array, gone by the time a
        // tab is pushed.
        const Button& button = BlankButton(row_.Column(column++, Tabs.size(), Theme::Gap / 2), tab.caption,
                                           [&screen_, category = tab.category] { screen_.SelectCategory(category); });
        Box face = Box(button).Inset({12, 4, 8, 8});
        Icon(face.CutLeft(TabIconSize, 0), ItemIcon(tab.example));
        // The icon's cut has shrunk the face, so the caption is centred in the space beside the
        // icon, not on the whole tab.
        Label(face, tab.caption, Theme::Body, Theme::Plain, Anchor::Center);
        // Keeps the image together with a plain and a pressed-down skin, so that a tab's look can
        // be swapped by its category.
        screen_.pTabs.push_back(
            {tab.category, button.Object().Get<Image>(), Skin("Button"), Skin("ButtonPrimary_Down")});
    }
}

CanvasCarpenter& carpenter() {
    auto& screen = NewScreen<CanvasCarpenter>("CanvasCarpenter");
    Box body = Window(screen, "大工");
    // The tabs must come off the body first, since furnishRecipes uses up whatever body it is
    // given.
    carpenterTabs(screen, body.CutTop(Theme::TouchSize));
    furnishRecipes(screen, body, "作成する", {"素材を手に入れると、作れるものが増えます", "Hammer"}, pricedLine);
    return screen;
}

CanvasFarmPlant& planting() {
    auto& screen = NewScreen<CanvasFarmPlant>("CanvasFarmPlant");
    Box body = Window(screen, "種まき", SeedWindow);
    // The hint and the button share this one strip; a second call of Footer would cut another off
    // the body.
    const Box footer = Footer(body);
    Hint(footer, "植える種を選びます");
    screen.pButtonPlant = &MainButton(footer, "植える", [&screen] { screen.OnClickPlant(); });
    screen.pList = &List(body, ListGeometry::Lines(), {"種を持っていません", "Sprout"}, seedLine);
    return screen;
}

CanvasDragonShop& dragonShop() {
    auto& screen = NewScreen<CanvasDragonShop>("CanvasDragonShop");
    Box body = Window(screen, "ドラゴンのお店");
    Keeper(body, Master::Npc::Type::EarthDragon3, "どれも一点ものもぐ。\n早い者勝ちもぐん！");
    screen.pButtonBuy = &MainButton(Footer(body), "購入する", [&screen] { screen.OnPushedMake(); });
    // RecipeHeight makes room for materials; a ware has none to list, so the common height does.
    screen.pItemDetail = &DetailPane(body.CutBottom(DetailHeight));
    screen.pList = &List(body, ListGeometry::Lines(), "売り切れです", wareLine);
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
