/*
 * Keeps the drops of the map and ties each one to its item in the game data. AddWithTo chooses a
 * landing spot, an effect and a colour, then enlists the drop; CheckPickup collects those at rest
 * within reach. Remove and Clear first delete the items that nobody picked up and then let the
 * base class take the drops away.
 */
#include "world/objects/Drops.hpp"

#include "core/Layers.hpp"
#include "core/services/AppUtility.hpp"
#include "core/services/Sounds.hpp"
#include "core/state/GameData.hpp"

namespace Deepcall {
namespace {

using Resource = Master::Resource::Type;

// The attempts move from rings 4 to 8 out to rings 14 to 18, which is from 2 to 4 cells away up to
// 7 to 9.
constexpr int LandingAttempts = 11;
// The rings, in half cells, that the first attempt searches. Each further attempt looks one ring farther out.
constexpr int NearestRing = 4;
constexpr int FarthestRing = 8;
constexpr float PickupReach = 0.25f;

/// How a precious drop stands out.
struct Rarity {
    // The templates belong to a Drops object, so the constants can only name the member; AddWithTo
    // reads it from its own instance.
    Template Drops::*effect;
    Color color;
};

constexpr Rarity Rare{&Drops::pEffectRare, {1, 0.8f, 0.8f}};
constexpr Rarity RareKey{&Drops::pEffectRare, {1, 0.6f, 1}};
constexpr Rarity Special{&Drops::pEffectSpecial, {1, 0.5f, 1}};
constexpr Rarity Legend{&Drops::pEffectLegend, {1, 1, 0.7f}};

// Levels are tested from the highest down, so level 5 is Special. They come before the category,
// and null means an ordinary drop without effect or sound.
const Rarity* rarityOf(const GameItem& item_) {
    if (item_.pBackEnhanceLevel >= 6)
        return &Legend;
    if (item_.pBackEnhanceLevel >= 4)
        return &Special;
    if (item_.pBackEnhanceLevel >= 2)
        return &Rare;
    if (item_.pCategory != GameItem::Category::Resource)
        return nullptr;
    switch (Resource{item_.pModel}) {
    case Resource::EverTranstone:
    case Resource::SoulSlot:
    case Resource::TreasureKeyGold: return &Legend;
    case Resource::TreasureKeyWhite:
    case Resource::TreasureKeyRed:
    case Resource::TreasureKeyBlue: return &RareKey;
    default: return nullptr;
    }
}

/// A collected drop has no say over its item any more, even if the player has thrown that away again.
void discardItemOf(const Drop& drop_) {
    GameData& data = GameData::Instance();
    // The item is looked up again by its id, since it may have left the game data or changed its
    // container while the drop still points at it.
    const GameItemPtr item = data.GetItem(drop_.GetItem()->id);
    if (drop_.IsAlive() && item && item->pContainerId == data.GetGroundContainer()->id)
        data.RemoveItem(item);
}

} // namespace

void Drops::Awake() {
    mPrefab = Templates::Load(PrefabPath);
}

Drop* Drops::AddWithTo(Vec2 from_, GameItemPtr item_, Vec2 to_) {
    // Without the prefab no drop appears, and callers get null.
    if (!mPrefab)
        return nullptr;
    const Vec2 target = to_ == Vec2{} ? findLandingSpot(from_) : to_;
    // Must be worked out before the item is moved into Setup below.
    const Rarity* rarity = rarityOf(*item_);
    if (rarity)
        Sounds::Play(Master::Sound::Type::BattleDropRare);

    Drop& drop = place(mPrefab, from_);
    drop.id = nextId();
    drop.Setup(from_, target, std::move(item_), rarity ? this->*rarity->effect : Template{});
    drop.pColor = rarity ? rarity->color : Colors::White;
    return &enlist(drop);
}

Drop* Drops::AddResource(Vec2 from_, Resource type_, Vec2 to_) {
    return AddWithTo(from_, GameItem::CreateWithResourceNoStack(type_, 1, GameData::Instance().GetGroundContainer()),
                     to_);
}

Vec2 Drops::findLandingSpot(Vec2 from_) const {
    // Only the targets of drops still in flight are avoided, which spreads items thrown together;
    // a spot where something already lies can be chosen again. After the last attempt its spot is
    // used even if it is taken.
    Vec2 spot = from_;
    for (int attempt = 0; attempt < LandingAttempts; ++attempt) {
        spot = AppUtility::CalcRandumGrid(from_, NearestRing + attempt, FarthestRing + attempt,
                                          Mask::Wall | Mask::Hero | Mask::Solid);
        if (!findIf([spot](const Drop& drop) { return drop.IsInFlight() && drop.pDropTo == spot; }))
            break;
    }
    return spot;
}

// The count is taken once, so a drop appended by a callback waits for the next call: with 3 drops
// at the start, the loop ends after the third even if the list has grown to 5. The smaller of the
// two sizes also guards against a list that has shrunk.
void Drops::CheckPickup(Vec2 pos_, float rx_, float ry_) {
    // By index, since a pick-up callback may drop something.
    for (std::size_t index = 0, count = GetList().size(); index < std::min(count, GetList().size()); ++index) {
        Drop& drop = *GetList()[index];
        // Measured from the centre of the box, which lies `ry_` above its lower edge. With `rx_`
        // at 0.4, a drop is in reach while it is less than 0.65 away sideways.
        const Vec2 offset = drop.Object().Position() - (pos_ + Vec2{0, ry_});
        if (drop.IsAlive() && !drop.IsInFlight() && std::abs(offset.x) < rx_ + PickupReach &&
            std::abs(offset.y) < ry_ + PickupReach)
            drop.Collect();
    }
}

bool Drops::IsAlive(std::int64_t id_) const {
    // False for an unknown id, and also for a drop that is still playing its exit.
    const Drop* drop = find(id_);
    return drop && drop->IsAlive();
}

void Drops::Remove(Drop& drop_) {
    // Comes first because it still needs the drop to find the item.
    discardItemOf(drop_);
    MapObjects::Remove(drop_);
}

void Drops::Clear() {
    for (const Ref<Drop>& drop : GetList())
        discardItemOf(*drop);
    MapObjects::Clear();
}

} // namespace Deepcall
