/*
 * Adds soul slots to the selected piece, and sets and removes its souls. The two click methods
 * only ask, while addSlot, setSoul and removeSoul act on the answer and check again, as the piece
 * or the soul may be gone by then. pSouls is filled from the front without gaps, so an index below
 * its size is a filled slot and any other a vacant one.
 */
#include "core/DirectorMain.hpp"
#include "core/services/Effects.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "town/Bags.hpp"
#include "town/screens/CanvasEnhance.hpp"
#include "town/talk/Script.hpp"
#include "town/talk/Speaker.hpp"
#include "ui/dialogs/CanvasItemSelector.hpp"
#include "ui/dialogs/CanvasTalk.hpp"
#include "ui/kit/Feedback.hpp"

#include <fmt/format.h>

namespace Deepcall {
namespace {

using Effect = Master::Effect::Type;
using Speaker::Blacksmith;

void sparkle(const CanvasEnhance::Slot& slot_, Effect effect_) {
    DirectorMain::Instance().pEffects->Appear(effect_, {}, &slot_.button->Object());
}

} // namespace

void CanvasEnhance::OnClickAddSlot() {
    const GameItemPtr item = selectedItem();
    if (mViewAd || !item || !Bags::Hold(Material::SoulSlot))
        return;
    Sounds::Play(Sound::UIDone);
    const auto yes = [this, id = item->id] { addSlot(id); };
    const auto no = [] { Sounds::Play(Sound::UIClose); };
    Script().Ask(Blacksmith, {"魂の器を使ってスロットを拡張するくま！"}, yes, no).Play();
}

void CanvasEnhance::OnClickSlot(std::size_t index_) {
    const GameItemPtr item = selectedItem();
    if (!item || mViewAd)
        return;
    Sounds::Play(Sound::UIDone);
    const DirectorMain& director = DirectorMain::Instance();
    // Whichever vacant slot is tapped, the soul goes into the first one, because setSoul appends.
    // With one soul set, a tap on index 2 fills index 1.
    if (index_ >= item->pSouls.size())
        return director.pCanvasItemSelector->ShowForSoul(
            [this, id = item->id](std::int64_t soul_id) { return setSoul(id, soul_id); });
    director.pCanvasTalk->MessageWithYesNo("魂を外してもその魂はまたバッグに入るから安心していいくま",
                                           std::string(Blacksmith), "魂を外す", "やめる",
                                           [this, id = item->id, index_] { removeSoul(id, index_); });
}

void CanvasEnhance::addSlot(std::int64_t item_id_) {
    const GameItemPtr item = piece(item_id_);
    if (!item)
        return;
    item->AddSlot();
    GameData::Instance().Save();
    Sounds::Play(Sound::UIEnchantSuccess);
    Script()
        .Say(Blacksmith, {"スロットを追加したくま！"})
        .Do([this, item] {
            redrawSelectedEquip();
            // pSlotNum is a count, so after growing to 2 the new slot is at index 1. The redraw
            // comes first, so its button is already shown when the effect appears.
            sparkle(pSlots.at(static_cast<std::size_t>(item->pSlotNum) - 1), Effect::Enhance);
        })
        .Play();
}

void CanvasEnhance::removeSoul(std::int64_t item_id_, std::size_t index_) {
    const GameItemPtr item = piece(item_id_);
    if (!item || index_ >= item->pSouls.size())
        return;
    // The bag is found before anything changes, so without room the soul stays in the piece.
    const GameContainerPtr bag = GameData::Instance().FindNotFullBag();
    if (!bag)
        return Feed("バッグに空きがないくま！");
    const Master::Enemy::Type soul = item->pSouls.at(index_);
    Feed(fmt::format("「{}の魂」を外してバッグにしまった！", Master::Enemy::LocNames[soul]));
    GameItem::CreateWithSoul(soul, bag);
    // Later souls move down one place: taking index 0 of two leaves the other at index 0. The
    // slots must therefore be redrawn.
    item->pSouls.erase(item->pSouls.begin() + static_cast<std::ptrdiff_t>(index_));
    refillHero();
    redrawSelectedEquip();
}

bool CanvasEnhance::setSoul(std::int64_t item_id_, std::int64_t soul_id_) {
    const GameItemPtr soul = GameData::Instance().GetItem(soul_id_);
    const GameItemPtr item = piece(item_id_);
    // With 2 slots, a piece with one soul accepts another and a piece with two refuses.
    if (!soul || !item || std::ssize(item->pSouls) >= item->pSlotNum)
        return false;
    Feed(fmt::format("「{}の魂」をセットした！", Master::Enemy::LocNames[soul->pModel]));
    item->pSouls.push_back(Master::Enemy::Type{soul->pModel});
    // The soul item is used up: its kind now lives in pSouls, so the item itself leaves the saved
    // data.
    GameData::Instance().RemoveItem(soul);
    // The list has just grown, so its last index is the slot that was filled.
    sparkle(pSlots.at(item->pSouls.size() - 1), Effect::SetSlot);
    redrawSelectedEquip();
    // Setting a soul recalculates the hero's status without refilling it, whereas removing one
    // does both.
    if (mSelectedHero)
        mSelectedHero->RecalcStatus();
    return true;
}

} // namespace Deepcall
