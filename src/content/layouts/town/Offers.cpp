/*
 * Builds three small town windows, for dragon power, the bag seller and the harvest, and stores
 * them in the director. Each opens with a showcase, a panel with a picture and text beside it, and
 * fills the rest of its body with pay buttons, gem amounts or a gauge. Captions are fixed here,
 * while texts that depend on the player's state are created empty or as bare amounts and kept as
 * pointers on the screen.
 */
#include "content/layouts/town/TownScreens.hpp"
#include "engine/assets/Assets.hpp"
#include "town/screens/CanvasBagSeller.hpp"
#include "town/screens/CanvasDragonPower.hpp"
#include "town/screens/CanvasFarmCollect.hpp"

namespace Deepcall::Layout {
namespace {

constexpr float PictureSize = 104;
constexpr float PurseRowHeight = 44;
constexpr float PurseWidth = 170;
constexpr float PriceWidth = 110;
constexpr float GrowthHeight = 20;
constexpr Vec2 PowerWindow{DialogWidth, 468};
constexpr Vec2 BagWindow{DialogWidth, 400};
constexpr Vec2 HarvestWindow{DialogWidth, 328};

// The text box is what remains of the panel once the picture has been cut off its left.
struct Showcase {
    Image& picture;
    Box text;
};

/// Takes a panel off the top of a body, with a picture on its left.
Showcase showcase(Box& body_, const Sprite* picture_) {
    // The panel is 104 + 20 = 124 high, which leaves 20 beyond the picture's side for the panel's
    // edges.
    Box panel = Panel(body_.CutTop(PictureSize + 20));
    Image& picture = Icon(Frame(panel.CutLeft(PictureSize, 16), "Plaque"), picture_);
    return {picture, panel};
}

Button& payButton(Box box_, std::string caption_, const Sprite* currency_, std::string price_, Action click_) {
    // The caption is passed unmoved here because the label below still needs it; only that last
    // use may move it.
    Button& button = BlankButton(box_, caption_, std::move(click_));
    Box face = Box(button).Inset({24, 4, 24, 8});
    Amount(face.CutRight(PriceWidth), currency_).pText = std::move(price_);
    Label(face, std::move(caption_));
    return button;
}

CanvasDragonPower& dragonPower() {
    auto& screen = NewScreen<CanvasDragonPower>("CanvasDragonPower");
    // This window brings its own close action, so closing goes through the screen's OnClickClose.
    Box body = Window(
        screen, "ドラゴンパワー", [&screen] { screen.OnClickClose(); }, PowerWindow);
    Paragraph(showcase(body, NpcFigure(Master::Npc::Type::EarthDragon2)).text,
              "パーティ全員の能力がひとつ上がります。\nもらえるのは１フロアに１回です。", Theme::Small, Theme::Plain,
              Anchor::Left);
    // Row does not shrink the body, so the three choices are equal thirds and the last can be used
    // twice below. The price is turned into text once, from the screen's constant.
    payButton(body.Row(0, 3), "ゴールドで払う", Symbol("Coin"), std::to_string(CanvasDragonPower::GoldPrice),
              [&screen] { screen.OnClickGold(); });
    payButton(body.Row(1, 3), "ジェムで払う", Symbol("Gem"), std::to_string(CanvasDragonPower::GemsPrice),
              [&screen] { screen.OnClickGem(); });
    // What the advert's button covers while there is one.
    Hint(Backdrop(body.Row(2, 3).Inset(4), "Vacancy"), "いま見られる広告はありません");
    // It has to be built after the notice, as later elements are drawn over earlier ones. Hiding
    // it through pAdButton uncovers the notice.
    screen.pAdButton =
        &payButton(body.Row(2, 3), "広告を見る", Skin("Advert"), "無料", [&screen] { screen.OnClickAd(); });
    return screen;
}

// Takes its row off the body, so two calls in a row stack: the price first, the player's gems
// under it. The returned amount is for the screen to fill in.
Text& gemRow(Box& body_, std::string caption_) {
    Box row = body_.CutTop(PurseRowHeight, 0).Inset(48, 0);
    Text& amount = GemAmount(row.CutRight(PurseWidth));
    Label(row, std::move(caption_), Theme::Body, Theme::Muted);
    return amount;
}

CanvasBagSeller& bagSeller() {
    auto& screen = NewScreen<CanvasBagSeller>("CanvasBagSeller");
    Box body = Window(screen, "鞄屋", BagWindow);
    MainButton(Footer(body), "購入する", [&screen] { screen.OnPushBuy(); });
    const Box text = showcase(body, Assets::LoadSprite("Item", "Bag")).text;
    Label(text.Row(0, 2, 0), "革のバッグ", Theme::Large);
    Label(text.Row(1, 2, 0), "持ち歩けるバッグがひとつ増えます", Theme::Small, Theme::Muted);
    screen.pTextPrice = &gemRow(body, "価格");
    screen.pTextGems = &gemRow(body, "所持ジェム");
    return screen;
}

CanvasFarmCollect& harvest() {
    auto& screen = NewScreen<CanvasFarmCollect>("CanvasFarmCollect");
    Box body = Window(screen, "作物のようす", HarvestWindow);
    screen.pButtonCollect = &MainButton(Footer(body), "収穫する", [&screen] { screen.OnClickCollect(); });
    // There is no picture yet; the screen sets one through pImageCrop.
    const Showcase crop = showcase(body, nullptr);
    screen.pGrowth = &Gauge(body.CutTop(GrowthHeight), Theme::Hp);
    // This is the address of the image itself, not of the local Showcase, so it stays valid after
    // this function returns. The const on crop does not reach through the reference, so the image
    // can still be changed.
    screen.pImageCrop = &crop.picture;
    screen.pTextName = &Label(crop.text.Row(0, 2, 0), "", Theme::Large);
    screen.pTextBody = &Label(crop.text.Row(1, 2, 0), "", Theme::Body, Theme::Good);
    return screen;
}

} // namespace

void BuildOffers(DirectorMain& director_) {
    director_.pCanvasDragonPower = &dragonPower();
    director_.pCanvasBagSeller = &bagSeller();
    director_.pCanvasFarmCollect = &harvest();
}

} // namespace Deepcall::Layout
