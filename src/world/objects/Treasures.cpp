/*
 * Places chests on the map and carries out their opening. An ordinary chest throws its loot and
 * perhaps a gem, runs its delegate, saves and then begins to vanish. The chaos gate's chest only
 * throws its stone, and the saving waits for the pickup.
 */
#include "world/objects/Treasures.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/Effects.hpp"
#include "core/services/Sounds.hpp"
#include "core/state/GameData.hpp"
#include "masterdata/SW.hpp"
#include "world/map/MapLoader.hpp"
#include "world/objects/ChestLoot.hpp"
#include "world/objects/Drops.hpp"
#include "world/objects/GemFind.hpp"

namespace Deepcall {
namespace {

constexpr float GemChance = 0.05f;

/// The chest counts as emptied only once the stone has been picked up.
void throwGateStone(Vec2 from_) {
    Drop* stone = DirectorMain::Instance().pDrops->AddResource(from_, Master::Resource::Type::EverTranstone);
    if (!stone)
        return;
    // This mark is how ReturnSavedGround tells the gate's stone from other stones of its kind.
    // While the switch below is off, it discards the saved copy, because the chest will throw the
    // stone again.
    stone->GetItem()->pSlotNum = GameItem::ChaosGateSlot;
    stone->pOnPickupDelegate = [](Drop&) {
        SW::Set(SW::Index::GettedGateTranstone, SW::Flag::On);
        GameData::Instance().Save();
    };
}

} // namespace

Treasure* Treasures::Add(Master::Treasure::Type type_, Vec2 cell_, bool opened_, bool fix_image_, ImageType image_) {
    Treasure& chest = place(pPrefab, DirectorMain::Instance().pMapLoader->GetCellCenter(cell_));
    chest.Init(nextId(), type_, opened_, fix_image_, image_);
    return &enlist(chest);
}

Treasure* Treasures::AddCustom(ImageType image_, Treasure::CustomType custom_type_, Vec2 cell_, bool opened_) {
    Treasure& chest = place(pPrefab, DirectorMain::Instance().pMapLoader->GetCellCenter(cell_));
    chest.InitCustom(nextId(), image_, custom_type_, opened_);
    return &enlist(chest);
}

void Treasures::Open(std::int64_t id_) {
    Treasure* chest = find(id_);
    if (!chest || chest->IsOpen())
        return;
    const Vec2 pos = chest->Object().Position();
    // Opened before anything is thrown, so a second call for the same id stops at the check above.
    chest->ToOpen();
    DirectorMain::Instance().pEffects->Appear(Master::Effect::Type::TreasureOpen, pos + Vec2{0, 0.5f});
    Sounds::Play(Master::Sound::Type::UIChest);
    // Leaves before the gem, the loot, the delegate, the save and the removal, so this chest stays
    // on the map.
    if (chest->pCustomType == Treasure::CustomType::ChaosGate)
        return throwGateStone(pos);

    TryFindGem(pos, GemChance);
    ThrowChestLoot(*chest);
    CallOnce(chest->pOnOpenDelegate, *chest);
    // Saves after the loot and the delegate, so that what they changed in the game data is
    // included.
    GameData::Instance().Save();
    chest->SetRemoveAction();
}

} // namespace Deepcall
