/*
 * Finds the usable item under a point and carries out its effect, in the player's own home only.
 * `HitTest` turns the point into an item id, and `Use` takes an id, checks it again and opens a
 * screen or starts `sleep`. Sleeping is a chain of callbacks: pause, fade in, restore the party,
 * adjust the light, fade out, then resume.
 */
#include "world/home/Lockdowns.hpp"

#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/services/Fader.hpp"
#include "core/state/GameData.hpp"
#include "creatures/CreatureStatus.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "masterdata/UsableLockdownItem.hpp"
#include "town/screens/CanvasCooking.hpp"
#include "town/screens/CanvasItemExchanger.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/screens/CanvasMemoryBook.hpp"
#include "world/home/PlacedItem.hpp"

namespace Deepcall {
namespace {

constexpr float SleepFadeSpeed = 0.02f;

bool isAtOwnHome() {
    return GameData::Instance().pFloor == Floors::Home && !DirectorMain::Instance().pIsOtherMap;
}

bool isUsable(const GameItem& item_) {
    return Master::UsableLockdownItem::Usable(item_.pCategory, item_.pModel);
}

void restUntilMorning(const Party& party_) {
    for (const auto& hero : party_.GetHeroList()) {
        hero->pStatus->pHp = hero->pStatus->pMaxHp;
        hero->pStatus->pMp = hero->pStatus->pMaxMp;
        hero->AdjustGagePos();
    }
    GameData::Instance().pFieldUpdateTime = 0;
}

} // namespace

std::int64_t Lockdowns::HitTest(Vec2 pos_) const {
    if (!isAtOwnHome())
        return 0;
    const GameData& data = GameData::Instance();
    const Vec2 cell = PlacedItem::CellAt(pos_);
    // The test works on whole cells, so a piece that covers several answers on each of them. Where
    // areas overlap, the first id in the container's order wins.
    for (const std::int64_t id : data.GetHouseFloorContainer()->pItemIds) {
        const GameItemPtr item = data.GetItem(id);
        if (item && isUsable(*item) && PlacedItem::GetArea(*item).Contains(cell))
            return id;
    }
    return 0;
}

void Lockdowns::Use(std::int64_t item_id_) {
    const GameData& data = GameData::Instance();
    const GameItemPtr item = data.GetItem(item_id_);
    // The item may be gone by the time its id is used, so nothing found by `HitTest` is taken for
    // granted.
    if (!isAtOwnHome() || !item || !isUsable(*item))
        return;

    const DirectorMain& director = DirectorMain::Instance();
    switch (Master::Addon::Type{item->pModel}) {
    case Master::Addon::Type::WoodenChest:
        // A chest for which no container is found opens nothing.
        if (const GameContainerPtr inside = data.GetItemContainer(item_id_))
            director.pCanvasItemExchanger->Show(inside->id);
        break;
    case Master::Addon::Type::Bed: sleep(); break;
    case Master::Addon::Type::Kitchen: director.pCanvasCooking->Show(); break;
    case Master::Addon::Type::MemoryBook: director.pCanvasMemoryBook->Show(); break;
    default: break;
    }
}

void Lockdowns::sleep() {
    DirectorMain& director = DirectorMain::Instance();
    // The fade callback holds a copy of this lambda, because `sleep` may have returned before it
    // runs. `director` is the singleton, so a reference to it is enough.
    const auto wake = [&director] {
        director.pFader->FadeEnd();
        director.Resume();
        Tell("体力が回復した");
    };
    // Only `wake` resumes the world, so both fades have to finish before play goes on.
    director.Pause();
    director.pFader->FadeIn(SleepFadeSpeed, [&director, wake] {
        restUntilMorning(*director.pParty);
        // The paused world would stay dark until the message is closed.
        director.adjustLight();
        director.pFader->FadeOut(SleepFadeSpeed, wake);
    });
}

} // namespace Deepcall
