#include "world/objects/SavedGround.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "masterdata/SW.hpp"
#include "world/objects/Drops.hpp"

#include <set>

namespace Deepcall {
namespace {

/// The chaos gate's chest stays full until its stone is picked up, and throws the stone again when it is opened.
bool isThrownAgainByItsChest(const GameItem& item_) {
    return item_.Is(GameItem::Category::Resource, Master::Resource::Type::EverTranstone) &&
           item_.pSlotNum == GameItem::ChaosGateSlot && SW::Get(SW::Index::GettedGateTranstone) == SW::Flag::Off;
}

} // namespace

void ReturnSavedGround(Vec2 about_) {
    GameData& data = GameData::Instance();
    Drops& drops = *DirectorMain::Instance().pDrops;
    const GameContainerPtr ground = data.GetGroundContainer();
    if (!ground)
        return;

    std::set<std::int64_t> laid;
    for (const Ref<Drop>& drop : drops.GetList())
        laid.insert(drop->GetItem()->id);
    GameItemList saved;
    std::ranges::copy_if(data.pItems, std::back_inserter(saved), [&](const GameItemPtr& item) {
        return item->pContainerId == ground->id && !laid.contains(item->id);
    });

    // The map has just laid what it lays at every entry, such as the clay at its points, and the save holds the same
    // from the entry before.
    for (const Ref<Drop>& drop : drops.GetList()) {
        const GameItem& fresh = *drop->GetItem();
        const auto copy = std::ranges::find_if(saved, [&fresh](const GameItemPtr& item) {
            return item->Is(fresh.pCategory, fresh.pModel) && item->pStack == fresh.pStack;
        });
        if (copy != saved.end()) {
            data.RemoveItem(*copy);
            saved.erase(copy);
        }
    }
    for (const GameItemPtr& item : saved) {
        if (isThrownAgainByItsChest(*item))
            data.RemoveItem(item);
        else
            drops.Add(about_, item);
    }
}

} // namespace Deepcall
