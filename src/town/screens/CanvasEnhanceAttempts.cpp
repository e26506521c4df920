/*
 * Carries an attempt at enhancing from the button to the blacksmith's answer. OnClickEnhance
 * checks the gold and settles the material, enhanceCore makes the offer, and the player's choice
 * leads to attempt, attemptWithAd or attemptForSure. These end in successAnim, mourn or refuse.
 * The dialogs answer later, so the steps hand on the item's id and look the piece up again.
 */
#include "core/DirectorMain.hpp"
#include "core/services/Effects.hpp"
#include "core/state/GameData.hpp"
#include "online/AdController.hpp"
#include "town/screens/CanvasEnhance.hpp"
#include "town/screens/CanvasStoneSelect.hpp"
#include "town/talk/Moods.hpp"
#include "town/talk/Script.hpp"
#include "town/talk/Speaker.hpp"
#include "ui/dialogs/CanvasTalk.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/kit/Feedback.hpp"

#include <fmt/format.h>

namespace Deepcall {
namespace {

using Master::Resource::Type;
using Result = GameItem::EnhanceResult;
using Speaker::Blacksmith;

// Both ends count: a piece now at level 3 or 4 can be offered an advert in place of gems.
constexpr int FirstAdLevel = 3;
constexpr int LastAdLevel = 4;
constexpr const char* GoldShortLine = "・・お金が足りないくま。出直してくるがよいくま";
constexpr const char* MaterialShortLine = "・・材料が足りないくま。出直してくるがよいくま";

/// How the offer begins, up to the gold.
std::string costOf(const GameItem& item_, Type material_) {
    switch (material_) {
    case Type::LavaStone: return "炎岩石１個と、お金";
    case Type::IceStone: return "氷岩石１個と、お金";
    case Type::SuperIceStone: return "無限氷石１個と、お金";
    case Type::SuperLavaStone: return "獄界炎石１個と、お金";
    default: return fmt::format("鉄鉱石{}個と、お金", item_.GetIronNumForEnhance());
    }
}

Script::Lines offerOf(const GameItem& item_, Type material_) {
    Script::Lines lines{fmt::format("{}{}G で強化するくま！", costOf(item_, material_), item_.GetGoldForEnhance()),
                        "もしも失敗してしまったら、・・・・装備品が壊れてなくなってしまうくま。"};
    // Without a mood the offer has two lines instead of three.
    if (const Mood* mood = GetBlacksmithMood())
        lines.emplace_back(mood->question);
    return lines;
}

} // namespace

void CanvasEnhance::OnClickEnhance() {
    const GameItemPtr item = selectedItem();
    if (!item || mViewAd)
        return;
    const int iron = item->GetIronNumForEnhance();
    const std::int64_t gold = item->GetGoldForEnhance();
    Sounds::Play(Sound::UIDone);

    // Only gold is checked here. A lack of material comes to light later, from Enhance or
    // CanEnhance.
    if (GameData::Instance().pGold < gold) {
        const std::string needs = fmt::format("次の強化には、鉄鉱石が{}個と、お金が{}G 必要くま！", iron, gold);
        Script().Say(Blacksmith, {needs, GoldShortLine}).Play();
    } else if (CanvasStoneSelect::HasAnyStone()) {
        DirectorMain::Instance().pCanvasStoneSelect->Show(
            iron, [this, id = item->id](Material material) { enhanceCore(id, material); });
    } else {
        enhanceCore(item->id, Type::Iron);
    }
}

void CanvasEnhance::enhanceCore(std::int64_t item_id_, Material material_) {
    const GameItemPtr item = piece(item_id_);
    if (!item)
        return;
    const DirectorMain& director = DirectorMain::Instance();
    const bool withAd =
        item->pEnhanceLevel >= FirstAdLevel && item->pEnhanceLevel <= LastAdLevel && director.pAdController->RecommAd();
    const std::int64_t gems = item->GetGemsForEnhance();

    const auto yes = [this, item_id_, material_] { attempt(item_id_, material_); };
    const auto no = [] { Sounds::Play(Sound::UIClose); };
    // withAd and gems are captured, so the choice does what the dialog offered, even if RecommAd
    // would answer differently by then.
    const auto guaranteed = [this, item_id_, withAd, gems] {
        withAd ? attemptWithAd(item_id_) : attemptForSure(item_id_, gems);
    };
    director.pCanvasTalk->MessagesWithEnhance(offerOf(*item, material_), std::string(Blacksmith), withAd, gems, yes, no,
                                              guaranteed);
}

void CanvasEnhance::attempt(std::int64_t item_id_, Material material_) {
    const GameItemPtr item = piece(item_id_);
    if (!item)
        return;
    std::string gains;
    const Result result = item->Enhance(material_, gains, false, false);
    // Saved before any line is spoken and whatever the result, so that a restart during the lines
    // doesn't bring back a broken piece.
    GameData::Instance().Save();
    DirectorMain::Instance().pCanvasControl->ForceRedrawGold();
    switch (result) {
    case Result::Success: return successAnim(gains);
    case Result::MaterialShort:
    case Result::GoldShort: return refuse(result);
    case Result::Destroyed: return mourn(false);
    case Result::DestroyedSoulsReturned: return mourn(true);
    }
}

void CanvasEnhance::attemptWithAd(std::int64_t item_id_) {
    const GameItemPtr item = piece(item_id_);
    if (!item)
        return;
    // Checked before the advert, so that nobody watches one for an attempt that a shortage would
    // then refuse. It asks about iron because attemptForSure pays in iron.
    if (const Result verdict = item->CanEnhance(Type::Iron); verdict != Result::Success)
        return refuse(verdict);
    // From here each outcome must clear the flag, or the screen would stay locked and could not be
    // hidden. endAttempt and successAnim do so after their lines, and attemptForSure does so on
    // its early return.
    mViewAd = true;
    // The price is 0 gems, since the advert was the payment.
    const auto watched = [this, item_id_] { attemptForSure(item_id_, 0); };
    const auto skipped = [this] { endAttempt("・・最後まで見てくれたら「絶対強化」できるくま！"); };
    const auto failed = [this] { endAttempt("・・通信に失敗したくま"); };
    DirectorMain::Instance().pAdController->Show(watched, skipped, failed);
}

// It is paid in iron ore, whichever material was picked.
void CanvasEnhance::attemptForSure(std::int64_t item_id_, std::int64_t gems_) {
    GameData& data = GameData::Instance();
    const GameItemPtr item = piece(item_id_);
    if (!item || data.pGems < gems_) {
        // No line is spoken on this path, so no script would clear the flag after an advert.
        mViewAd = false;
        return;
    }
    std::string gains;
    // The gems are taken further down, after success, so a shortage of gold or ore costs none.
    if (const Result result = item->Enhance(Type::Iron, gains, false, true); result != Result::Success)
        return refuse(result);
    data.pGems -= gems_;
    data.Save();
    DirectorMain::Instance().pCanvasControl->ForceRedrawGems();
    DirectorMain::Instance().pCanvasControl->ForceRedrawGold();
    successAnim(gains);
}

void CanvasEnhance::refuse(Result shortage_) {
    Sounds::Play(Sound::UIClose);
    endAttempt(shortage_ == Result::GoldShort ? GoldShortLine : MaterialShortLine);
}

void CanvasEnhance::endAttempt(std::string line_) {
    // The flag is cleared by a step after the line, so the controls stay blocked until it has been
    // read.
    Script().Say(Blacksmith, {std::move(line_)}).Do([this] { mViewAd = false; }).Play();
}

void CanvasEnhance::successAnim(std::string success_msg_) {
    Sounds::Play(Sound::UIEnchantSuccess);
    Script()
        .Say(Blacksmith, {"・・・・・・成功したくま！！", std::move(success_msg_)})
        .Do([this] {
            mViewAd = false;
            // Called after a success and after a break, but not after a refusal for a shortage.
            GameData::Instance().ChangeBlacksmithLuck();
            refillHero();
            // Redrawn before the effect appears, so the effect plays over the new level.
            redrawSelectedEquip();
            DirectorMain::Instance().pEffects->Appear(Master::Effect::Type::Enhance, {}, &pTextEnhanceLevel->Object());
        })
        .Play();
}

// Reached only from attempt, which runs without an advert, so mViewAd needs no clearing here.
void CanvasEnhance::mourn(bool souls_returned_) {
    Sounds::Play(Sound::UIEnchantMiss);
    const std::string apology = "失敗したくま。ごめんくま・・";
    Script()
        .Say(Blacksmith, {souls_returned_ ? apology + "\n魂だけは・・なんとか救えたくま・・" : apology})
        .Do([this] {
            GameData::Instance().ChangeBlacksmithLuck();
            refillHero();
            // redrawSelectedEquip would stop at the missing piece and leave it on show. Selecting
            // the hero again rebuilds the list and chooses the first piece that is left.
            selectHero(*mLastHeroButton);
        })
        .Play();
}

} // namespace Deepcall
