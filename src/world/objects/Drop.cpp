/*
 * Runs one item on the ground from its throw to its pick-up. Setup takes the item, settles where
 * it lands and starts the flight; Update adds up the age by which IsInFlight tells flight from
 * rest. Collect moves the item into the bags or the purse, and only if all of it went does it mark
 * the drop as collected and play the exit. The drop stays listed until that exit has ended, so
 * callers must ask IsAlive.
 */
#include "world/objects/Drop.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/AppUtility.hpp"
#include "core/services/Logs.hpp"
#include "core/services/Sounds.hpp"
#include "core/sprites/AtlasLoader.hpp"
#include "core/state/GameData.hpp"
#include "core/state/SaveBounds.hpp"
#include "engine/scene/Time.hpp"
#include "engine/tween/Tweens.hpp"
#include "world/map/MapLoader.hpp"
#include "world/objects/Drops.hpp"

namespace Deepcall {
namespace {

using Category = GameItem::Category;

constexpr float LongerSide = 0.6f;
constexpr Vec2 ThrownSize{0.8f, 0.8f};
constexpr float BackOffStep = 0.1f;
constexpr float ThrowHeight = 0.4f;
// Shorter than the 0.5 seconds that IsInFlight counts, so a drop has landed before it can be
// picked up.
constexpr float ThrowSeconds = 0.4f;
constexpr float HopHeight = 0.8f;
constexpr float HopSeconds = 0.6f;
constexpr float FadeSeconds = 0.3f;

bool isOnStair(Vec2 pos_) {
    const DirectorMain& director = DirectorMain::Instance();
    // The world position is cut down to its cell and its y is flipped, because the stair positions
    // are kept in map cells.
    const Vec2 cell = director.ReverseYPos(Vec2(glm::ivec2(pos_)));
    return cell == director.pMapLoader->pDownStairPos || cell == director.pMapLoader->pUpStairPos;
}

/// It backs off along the line of the throw, which is all that is known to be free.
Vec2 findLanding(Vec2 from_, Vec2 to_) {
    // An item aimed at a stair drops where it was thrown from.
    if (isOnStair(to_))
        return from_;
    const float distance = Distance(from_, to_);
    // Each round sweeps the box over a path one step shorter. For a throw of length 1 it tries 1,
    // then 0.9, then 0.8, and lands at the end of the first path that is clear; if none is, the
    // item stays at its start.
    for (float back = 0; back < distance; back += BackOffStep) {
        if (!AppUtility::CheckCollide2D(from_, ThrownSize, to_ - from_, distance - back, Mask::Wall | Mask::Solid))
            return Lerp(to_, from_, back / distance);
    }
    return from_;
}

const Sprite* spriteOf(const GameItem& item_) {
    switch (item_.pCategory) {
    case Category::Gold: return AtlasLoader::Get("Common", "Gold");
    case Category::Addon: return AtlasLoader::Get(GameItem::AtlasName, Master::Addon::Names[item_.pModel]);
    default: return item_.LoadSprite();
    }
}

/// Moves the item into the bags or the purse, and answers whether all of it went.
bool stow(const GameItemPtr& item_) {
    GameData& data = GameData::Instance();
    if (item_->pCategory == Category::Gold) {
        // Gold goes into the purse as an amount and needs no room in the bags.
        AddToPurse(data.pGold, item_->pStack);
    } else if (item_->pCategory == Category::Resource) {
        // The bags take as many units as fit. With a stack of 10 and room for 7, the rest is 3;
        // the item keeps those and stays on the ground.
        const std::int64_t rest =
            GameItem::CreateWithResource(item_->pModel, item_->pStack, data.GetBagContainers(), item_->pSlotNum);
        if (rest > 0) {
            item_->pStack = rest;
            return false;
        }
    } else {
        // Anything else moves as a whole, so the item lives on in the bag and must not reach the
        // removal below.
        const GameContainerPtr bag = data.FindNotFullBag();
        return bag && data.MoveItem(item_, bag);
    }
    // Only the amount of gold or resource was carried over, so the item on the ground is deleted.
    data.RemoveItem(item_);
    return true;
}

} // namespace

void Drop::Setup(Vec2 from_, Vec2 to_, GameItemPtr item_, const Template& effect_) {
    mItem = std::move(item_);
    pLifeTime = 0;
    // Equal points mean that the item is simply laid down: no search for a landing and no jump.
    pDropTo = from_ == to_ ? to_ : findLanding(from_, to_);
    Object().SetPosition(from_);
    if (from_ != to_)
        Tweens::Jump(Object(), pDropTo, ThrowHeight, 1, ThrowSeconds);
    showItem();
    if (effect_)
        effect_.Instantiate(&Object());
}

void Drop::showItem() {
    // Without a sprite of its own the item is shown with the one the renderer already has, so the
    // prefab must bring one.
    if (const Sprite* sprite = spriteOf(*mItem))
        pRenderer->pSprite = sprite;
    // Furniture is pivoted where it stands, not in its middle.
    const Rect bounds = pRenderer->pSprite->Bounds();
    // Shifting the child by the negative centre puts the middle of the picture on the drop's
    // position.
    pRenderer->Object().SetLocalPosition(-bounds.Center());
    // The picture keeps its proportions: bounds of 2 by 1 are scaled by 0.3 to 0.6 by 0.3.
    Object().SetLocalScale(LongerSide / std::max(bounds.Size().x, bounds.Size().y));
}

void Drop::Collect() {
    const DirectorMain& director = DirectorMain::Instance();
    // Read before stow, which can change the stack or delete the item from the game data.
    const std::string name = mItem->GetName(true);
    if (!stow(mItem))
        return director.pLogs->CreateIfNone(BagsFullText);

    // Set before the exit, which takes 0.9 seconds. It keeps CheckPickup from collecting the drop
    // twice, and it makes Drops::Remove leave the stowed item alone.
    mCollected = true;
    Tweens::Sequence(*this)
        .Append(Tweens::Jump(Object(), Object().Position(), HopHeight, 1, HopSeconds))
        .Append(Tweens::Fade(*pRenderer, 0, FadeSeconds))
        .AppendCallback([this] { DirectorMain::Instance().pDrops->Remove(*this); });
    Sounds::Play(mItem->pCategory == Category::Gold ? Master::Sound::Type::UICollectMoney
                                                    : Master::Sound::Type::UICollect);
    CallOnce(pOnPickupDelegate, *this);
    director.pLogs->CreateWithColor(name + "を手に入れた", pColor);
}

void Drop::Update() {
    pLifeTime += Time::Delta();
}

} // namespace Deepcall
