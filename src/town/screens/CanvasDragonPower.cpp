/*
 * Gives one random power to the whole party against gold, gems or a watched advert. Each way of
 * paying passes checkOffered and ends in enchantCore, which draws the power, grants it to the
 * heroes, marks the floor as done and saves. mViewAd is set while an advert runs and blocks the
 * buttons. mFloorNo, taken in Show, lets checkOffered notice that the party is no longer on that
 * floor.
 */
#include "town/screens/CanvasDragonPower.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/Effects.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/base/Random.hpp"
#include "online/AdController.hpp"
#include "town/talk/Script.hpp"
#include "town/talk/Speaker.hpp"
#include "ui/kit/Feedback.hpp"
#include "world/map/MapInfo.hpp"

#include <fmt/format.h>

namespace Deepcall {
namespace {

using Master::DragonPower;

constexpr float GlowSeconds = 2;

/// A draw below `bound`, and in no earlier band, is worth one of two percentages by the toss of a coin.
struct Band {
    int bound;
    std::int64_t high;
    std::int64_t low;
};
constexpr std::array<Band, 7> Bands{
    {{40, 4, 4}, {65, 5, 3}, {80, 6, 3}, {90, 7, 3}, {96, 8, 2}, {99, 9, 2}, {100, 10, 1}}};

// The band is the first whose bound lies above the draw: 39 falls in {40, 4, 4} and gives 4, while
// 40 falls in {65, 5, 3} and gives 5 or 3. The bounds must ascend, and Range must leave out its
// upper end, as a draw of 100 would lie past the last band.
std::int64_t drawValue() {
    const int draw = Random::Range(0, Bands.back().bound);
    const Band& band = *std::ranges::upper_bound(Bands, draw, {}, &Band::bound);
    return band.high == band.low || Random::Range(0, 2) == 1 ? band.high : band.low;
}

void grant(Hero& hero_, DragonPower::Type type_, std::int64_t value_) {
    auto& powers = hero_.pStatusBase->pDragonPowers;
    // A type is held once per hero. Drawn again, it goes up a level and the values add up, so 5
    // and then 3 make 8.
    if (const auto held = std::ranges::find(powers, type_, &DragonPower::pType); held != powers.end()) {
        ++held->pLevel;
        held->pValue += value_;
    } else {
        powers.emplace_back(type_, value_, 1);
    }
    hero_.RecalcStatus();
    DirectorMain::Instance().pEffects->Appear(Master::Effect::Type::DragonPower, {}, &hero_.Object());
}

void say(std::string line_) {
    Script().Say(Speaker::Dragon, {std::move(line_)}).Play();
}

} // namespace

void CanvasDragonPower::Show() {
    mFloorNo = GameData::Instance().pFloor;
    open();
    Refresh();
    Sounds::Play(Sound::UIDone);
}

void CanvasDragonPower::Refresh() {
    SetShown(pAdButton, DirectorMain::Instance().pAdController->RecommAd());
}

void CanvasDragonPower::OnClickClose() {
    if (!mViewAd)
        Hide();
}

void CanvasDragonPower::OnClickGold() {
    pay(GameData::Instance().pGold, GoldPrice, "お金が足りないもぐ！");
}

void CanvasDragonPower::OnClickGem() {
    pay(GameData::Instance().pGems, GemsPrice, "ジェムが足りないもぐ！");
}

void CanvasDragonPower::OnClickAd() {
    if (mViewAd || !checkOffered())
        return;
    mViewAd = true;
    const auto watched = [this] {
        // Cleared whichever way the check goes, as the advert is over. The offer is checked again
        // because the floor or the party may have changed while it ran.
        mViewAd = false;
        if (checkOffered())
            enchantCore();
    };
    // Makes the two endings without a reward. They leave the floor unmarked, so the offer still
    // stands.
    const auto saying = [this](const char* line) {
        return [this, line] {
            mViewAd = false;
            say(line);
        };
    };
    DirectorMain::Instance().pAdController->Show(
        watched, saying("・・最後まで見てくれたら無料でパワーをあげるもぐん！"), saying("・・通信に失敗したもぐ"));
}

// purse_ refers to the saved gold or gems, so subtracting from it is the payment. A purse equal to
// the price is enough.
void CanvasDragonPower::pay(std::int64_t& purse_, std::int64_t price_, std::string refusal_) {
    if (mViewAd || !checkOffered())
        return;
    if (purse_ < price_)
        return say(std::move(refusal_));
    purse_ -= price_;
    enchantCore();
}

bool CanvasDragonPower::checkOffered() {
    GameData& data = GameData::Instance();
    const bool defeated = !DirectorMain::Instance().pParty->GetLeader() || data.pFloor != mFloorNo;
    // The floor's record is read only when the party is still on the floor where the screen was
    // opened.
    const bool offered = !defeated && !data.GetCurrentMapInfo()->pIsGettedDragonPower;
    if (!offered)
        Hide();
    return offered;
}

void CanvasDragonPower::enchantCore() {
    // Type and value are drawn once, before the loop, so the heroes all get the same power.
    const DragonPower::Type type{Random::Range(0, DragonPower::Count)};
    const std::int64_t value = drawValue();
    for (const Ref<Hero>& hero : DirectorMain::Instance().pParty->GetHeroList())
        grant(*hero, type, value);
    // One save holds the price, the floor's mark and the power, so a restart keeps all three or none.
    GameData::Instance().GetCurrentMapInfo()->pIsGettedDragonPower = true;
    GameData::Instance().Save();
    Sounds::Play(Sound::OtherDragonPower);

    Hide();
    Script()
        .Pause()
        .Wait(GlowSeconds)
        .Say(Speaker::Dragon,
             {fmt::format("ドラゴンパワーで{}が{}%増加したもぐんっ！", DragonPower::LocNames[type], value)})
        .Do([] { Sounds::Play(Sound::UIClose); })
        .Play();
}

} // namespace Deepcall
