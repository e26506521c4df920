/*
 * Sells trips to the floors reached so far and hands out the first gifts. The display type decides
 * both which prices the lines show and which payment OnPushGo attempts; a trip starts only after
 * that payment succeeds. Closing goes through Hide, which plays the gift script instead while the
 * player has no return stone, and mIsGiving blocks further trips and closings until that script is
 * done.
 */
#include "town/screens/CanvasTrans.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Party.hpp"
#include "masterdata/Master.hpp"
#include "town/Bags.hpp"
#include "town/screens/Price.hpp"
#include "town/talk/Script.hpp"
#include "town/talk/Speaker.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/ListView.hpp"
#include "world/map/Travel.hpp"

namespace Deepcall {
namespace {

using Master::Resource::Type;
using Speaker::Mage;

constexpr int FirstFloorWithWages = 2;
// The gift dialogue states this number in its text, so the two must change together.
constexpr std::int64_t GiftStones = 10;

// Returns false so that a payment check can speak the reason and fail in one statement.
bool refuse(std::string reason_) {
    Script().Say(Mage, {std::move(reason_)}).Play();
    return false;
}

// All checks come before the first deduction, so a refusal takes nothing. Fare and wages are
// tested apart to give the right reason: with 500 gold, a fare of 400 and wages of 200, the fare
// passes, but the sum of 600 fails with the line about the party.
bool payGoldAndStones(int floor_no_) {
    GameData& data = GameData::Instance();
    const std::int64_t stones = Master::CalcTranstone(floor_no_);
    const std::int64_t fare = Master::CalcTransGold(floor_no_);
    const std::int64_t wages =
        floor_no_ >= FirstFloorWithWages ? DirectorMain::Instance().pParty->CalcTotalEmployGold() : 0;
    if (!Bags::Hold(Type::Transtone, stones))
        return refuse("転送石が不足しているようです");
    if (data.pGold < fare)
        return refuse("費用が不足しているようです");
    if (data.pGold < fare + wages)
        return refuse("パーティメンバーに支払う冒険費用が不足しているようです");
    Bags::Take(Type::Transtone, stones);
    data.pGold -= fare + wages;
    return true;
}

// Charges no party wages, and fails without a spoken reason.
bool payGems(int floor_no_) {
    GameData& data = GameData::Instance();
    const std::int64_t fare = Master::CalcTransGems(floor_no_);
    if (data.pGems < fare)
        return false;
    data.pGems -= fare;
    return true;
}

void showHolding(Text& text_, std::int64_t amount_, bool shown_) {
    text_.pText = std::to_string(amount_);
    SetGroupShown(text_, shown_);
}

} // namespace

void CanvasTrans::Show() {
    open();
    Refresh();
}

void CanvasTrans::Refresh() {
    const GameData& data = GameData::Instance();
    const bool withGems = mDispType == DispType::Gems;
    showHolding(*pTextGold, data.pGold, !withGems);
    showHolding(*pTextStone, Bags::Count(Type::Transtone), !withGems);
    showHolding(*pTextGems, data.pGems, withGems);
    SetShown(pTextInfo, withGems);
    // List indexes start at 0 and floors at 1, so index 0 is floor 1 and the last line is
    // pMaxFloor.
    pList->ShowWindow(data.pMaxFloor, withGems ? pGemsLinePrefab : pList->pLinePrefab,
                      [this](GameObject& line_, int index_) { fillLine(*line_.Get<TransMenuLine>(), index_ + 1); });
}

void CanvasTrans::Hide() {
    if (mIsGiving)
        return;
    Sounds::Play(Sound::UIClose);
    if (GameData::Instance().pHasReturnStone)
        MenuScreen::Hide(false);
    else
        giveFirstGifts();
}

void CanvasTrans::OnPushChangeDisp() {
    mDispType = mDispType == DispType::Gems ? DispType::GoldAndStones : DispType::Gems;
    Sounds::Play(Sound::UISelect);
    Refresh();
}

void CanvasTrans::OnPushGo(int floor_no_) {
    // mIsGiving is tested first, so a press during the gift script is not charged.
    if (mIsGiving || !(mDispType == DispType::Gems ? payGems(floor_no_) : payGoldAndStones(floor_no_)))
        return;
    TravelTo(floor_no_);
    // On a first trip this starts the gifts rather than closing the screen.
    Hide();
}

// Lines are reused while scrolling, so the texts and the click handler are all set anew for the
// given floor.
void CanvasTrans::fillLine(TransMenuLine& line_, int floor_no_) {
    const GameData& data = GameData::Instance();
    const bool withGems = mDispType == DispType::Gems;
    line_.pIndex = floor_no_;
    line_.pTextName->pText = "フロア " + std::to_string(floor_no_);
    line_.pButtonGo->pOnClick = [this, floor_no_] { OnPushGo(floor_no_); };
    if (withGems) {
        // The gem price goes into the stone text, as a gem line has no gold text.
        ShowPrice(*line_.pTextTranstone, Master::CalcTransGems(floor_no_), data.pGems, Theme::Gems);
    } else {
        ShowPrice(*line_.pTextGold, Master::CalcTransGold(floor_no_), data.pGold, Theme::Heading);
        ShowPrice(*line_.pTextTranstone, Master::CalcTranstone(floor_no_), Bags::Count(Type::Transtone), Theme::Plain);
    }
}

// The map may be changing meanwhile, so this script has no partner.
void CanvasTrans::giveFirstGifts() {
    mIsGiving = true;
    Script()
        .Dialogue({
            {Mage, "この地上を記憶させた帰還の石をお渡ししておきますね"},
            {Mage, "こちらはいつでも何度でも使えますよ"},
            {Speaker::Nobody, "帰還の石をうけとった"},
            {Mage, "それと、初回サービスで転送石も差し上げますのでご利用ください"},
            {Mage, "これからもぜひカミュラの転送サービスをよろしくお願いします"},
            {Speaker::Nobody, "転送石を10個うけとった"},
        })
        .Do([this] {
            Feed("帰還の石が使えるようになった");
            // Set before closing, so that later calls of Hide take the plain path and the gifts
            // are given once.
            GameData::Instance().pHasReturnStone = true;
            Bags::PutRegardless(Type::Transtone, GiftStones);
            mIsGiving = false;
            // The base version closes directly; this class's own Hide would play the closing sound
            // as well.
            MenuScreen::Hide(false);
        })
        .Play();
}

} // namespace Deepcall
