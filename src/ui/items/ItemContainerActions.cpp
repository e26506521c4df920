/*
 * Carries out the use, equip and throw-away buttons of the item container. Each handler fetches
 * the selected item afresh and gives up if it is no longer in the container shown, then acts on
 * the game data and finally brings the grid up to date. A single item that is used up, worn or
 * thrown only has its cell disabled, while throwing by price redraws the whole grid. Equipping and
 * throwing by price finish later, in a callback from their dialogs.
 */
#include "combat/ExecResource.hpp"
#include "core/DirectorMain.hpp"
#include "core/services/AppUtility.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/base/Random.hpp"
#include "ui/dialogs/CanvasPriceTrash.hpp"
#include "ui/items/ItemContainer.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/Roster.hpp"
#include "ui/screens/CanvasItemDetail.hpp"
#include "world/objects/Drops.hpp"

#include <fmt/core.h>

namespace Deepcall {
namespace {

constexpr std::int64_t HighestTrashPrice = 10000;
constexpr float ThrowDistance = 2;
constexpr float ThrowScatter = 0.5f;

/// False when there is nobody to throw it, or no room on the ground.
bool throwAway(const GameItemPtr& item_) {
    GameData& data = GameData::Instance();
    const Hero* leader = Roster::GetParty().GetLeader();
    const GameContainerPtr ground = data.GetGroundContainer();
    // `MoveItem` stands last because it changes the data: when the leader is missing or dead, or
    // there is no ground container, the item stays in its bag.
    if (!leader || !leader->IsAlive() || !ground || !data.MoveItem(item_, ground, true))
        return false;

    const Vec2 from = leader->GetCenterPos();
    Vec2 to = AppUtility::CalcPosWithDirAndDist(from, leader->GetDirection(), ThrowDistance);
    // Each axis is shifted by up to 0.5 on its own, so items thrown in a row do not pile up on one
    // spot. A target of (2, 0) from the leader ends up between 1.5 and 2.5 on x, and between -0.5
    // and 0.5 on y.
    to.x += Random::Range(-ThrowScatter, ThrowScatter);
    to.y += Random::Range(-ThrowScatter, ThrowScatter);
    DirectorMain::Instance().pDrops->AddWithTo(from, item_, to);
    return true;
}

} // namespace

void ItemContainer::OnPushedUse() {
    const GameItemPtr item = GetSelectedItem();
    if (!item || item->pCategory != Category::Resource)
        return;
    if (!Master::Resource::Usables[item->pModel])
        return Feed("そのアイテムは使えません");

    Sounds::Play(Sound::UIDone);
    const bool unitsLeft = ExecResource::Use(item, nullptr);
    RedrawStackNum();
    // With units left the cell stays selected, and only the description is built again. Otherwise
    // the cell is disabled, which moves the selection to a neighbour.
    if (unitsLeft)
        describeSelection();
    else
        DisableSelectedItem();
}

void ItemContainer::OnPushedEquip() {
    const GameItemPtr item = GetSelectedItem();
    if (!item || !item->IsEquipment())
        return;

    Sounds::Play(Sound::UIDone);
    CanvasItemDetail& popup = *DirectorMain::Instance().pCanvasItemDetail;
    popup.Build(item->id, true, [this, &popup](std::int64_t heroId, Defines::EquipLayer layer, std::int64_t itemId) {
        if (Hero* hero = Roster::FindAlive(heroId)) {
            hero->SetEquipId(layer, itemId);
            // Reading the slot back tells whether the hero took the item; if not, the cell stays
            // usable. The popup is closed in either case.
            if (hero->GetEquipId(layer) == itemId) {
                Sounds::Play(Sound::UIEquip);
                DisableItem(itemId);
            }
        }
        popup.Hide(false);
    });
    popup.Show();
}

void ItemContainer::OnPushedTrash() {
    const GameItemPtr item = GetSelectedItem();
    if (!item)
        return;
    if (item->pLock)
        return Tell("ロックしているアイテムは捨てることができません");
    if (item->Is(Category::Resource, Master::Resource::Type::EverTranstone))
        return Tell("それを捨てるのはもったいない！");
    // A chest left on the ground is gone with the map, and its contents with it.
    if (GameData::Instance().HoldsItems(*item))
        return Tell("中にアイテムが入っている箱は捨てることができません");
    if (!throwAway(item))
        return;

    // The cell is found by its id, so this works although the item now lies on the ground. The
    // neighbour selected here may be locked, hence the skip that follows, which lets the next
    // press throw something.
    DisableSelectedItem();
    SkipLockedItems();
    Sounds::Play(Sound::UITrash);
}

void ItemContainer::OnClickPriceTrash() {
    DirectorMain::Instance().pCanvasPriceTrash->Show(HighestTrashPrice,
                                                     [this](std::int64_t price) { trashCheapEquipment(price); });
}

void ItemContainer::trashCheapEquipment(std::int64_t price_) {
    const GameContainerPtr container = GameData::Instance().GetContainer(mParam.containerId);
    if (!container)
        return;

    int thrown = 0;
    bool interrupted = false;
    // A list of its own, so moving items out of the container does not disturb the loop.
    const GameItemList items = container->GetItems();
    for (auto item = items.rbegin(); item != items.rend() && !interrupted; ++item) {
        // The limit is inclusive: at 500, a piece worth 500 goes and one worth 501 stays.
        if ((*item)->pLock || !(*item)->IsEquipment() || (*item)->GetUnitPrice() > price_)
            continue;
        // The first failed throw ends the loop. If five pieces qualify and the ground takes three,
        // `thrown` ends at 3 and the remaining two stay in the bag.
        interrupted = !throwAway(*item);
        thrown += interrupted ? 0 : 1;
    }

    // The message that nothing was cheap enough needs a loop that ran to its end. If the very
    // first throw fails, neither branch runs.
    if (thrown > 0) {
        Sounds::Play(Sound::UITrash);
        rebuild(mParam);
        Feed(fmt::format("{}個の装備品を投げ捨てた", thrown));
    } else if (!interrupted) {
        Feed(fmt::format("{}G以下の装備品はバッグにないようだ", price_));
    }
}

} // namespace Deepcall
