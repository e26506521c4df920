/*
 * Offers iron and whichever special stones the bags hold, then reports the chosen material.
 * Refresh packs the held stones into the first lines and records their types in mTypes, which
 * OnPushedButton uses to turn a button index back into a material.
 */
#include "town/screens/CanvasStoneSelect.hpp"

#include "core/state/GameItem.hpp"
#include "town/Bags.hpp"
#include "ui/kit/Feedback.hpp"

#include <algorithm>

namespace Deepcall {
namespace {

using Master::Resource::Type;

struct SpecialStone {
    Type type;
    const char* promise;
};

// The order here is the order on screen.
constexpr std::array<SpecialStone, CanvasStoneSelect::StoneCount> SpecialStones{{
    {Type::LavaStone, "+8まで成功率100%"},
    {Type::IceStone, "+15まで成功率100%"},
    {Type::SuperIceStone, "+20まで成功率100%"},
    {Type::SuperLavaStone, "+25まで成功率100%"},
}};

} // namespace

bool CanvasStoneSelect::HasAnyStone() {
    return std::ranges::any_of(SpecialStones, [](const SpecialStone& stone) { return Bags::Hold(stone.type); });
}

void CanvasStoneSelect::Show(int need_iron_, OnSelected on_selected_) {
    open();
    mNeedIronNum = need_iron_;
    mOnSelected = std::move(on_selected_);
    Refresh();
    Sounds::Play(Sound::UIDone);
}

void CanvasStoneSelect::Refresh() {
    pButtonIron->pInteractable = Bags::Hold(Type::Iron, mNeedIronNum);
    pTextNameIron->pText = pButtonIron->pInteractable ? "鉄鉱石" : "鉄鉱石（不足）";

    // Lines are filled from the front, so those left over from an earlier, longer list must be
    // hidden first.
    for (const StoneLine& line : pLines)
        SetShown(line.button, false);
    std::size_t filled = 0;
    for (const SpecialStone& stone : SpecialStones) {
        if (!Bags::Hold(stone.type))
            continue;
        const StoneLine& line = pLines[filled];
        line.name->pText = Master::Resource::LocNames[stone.type];
        line.info->pText = stone.promise;
        line.image->pSprite = GameItem::LoadSpriteStatic(GameItem::Category::Resource, stone.type);
        SetShown(line.button, true);
        mTypes[++filled] = stone.type;
    }
}

void CanvasStoneSelect::OnPushedButton(std::size_t index_) {
    Sounds::Play(Sound::UIDone);
    CallOnce(mOnSelected, mTypes.at(index_));
    Hide();
}

} // namespace Deepcall
