/*
 * Gives townspeople their values, their talk area and their hours of sleep. `Init` fills the
 * status and measures the sprite, and the talk area is computed from those measures and the
 * counter side. `Update` compares the home clock with the sleep window of the kind on every call,
 * and `toSleep` acts only when the answer changes.
 */
#include "town/npc/Npc.hpp"

#include "core/state/GameData.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "masterdata/SW.hpp"

#include <optional>

namespace Deepcall {
namespace {

using enum SW::Index;
using enum Npc::Type;

constexpr std::int64_t Hp = 10;
constexpr float HitProb = 85;
constexpr float Evasion = 5;

/// Minutes of the home clock, the last excluded.
struct SleepWindow {
    float from;
    float to;
};

/// None for those who never sleep, or not yet.
std::optional<SleepWindow> sleepWindowOf(Npc::Type type_) {
    constexpr SleepWindow Night{20, 30};
    // The window applies once the switch has reached `first`; before that the kind stays awake.
    const auto since = [](SW::Index status, std::int64_t first, SleepWindow window) {
        return SW::Get(status) >= first ? std::optional(window) : std::nullopt;
    };
    switch (type_) {
    case Shopkeeper: return since(ShopkeeperStatus, SW::Shopkeeper::BuildedShop2, Night);
    case Carpenter: return since(CarpenterStatus, SW::Carpenter::BuildedHouse2, Night);
    case Bartender: return since(BartenderStatus, SW::Bartender::BuildedBar, {15, 18});
    case Transmage: return SleepWindow{24, 28};
    case Blacksmith: return SleepWindow{22, 32};
    case Buyer:
    case Alchemist:
    case Seller: return Night;
    case Oldfighter:
    case BagSeller: return SleepWindow{0, 5};
    default: return std::nullopt;
    }
}

// Several kinds have a counter only during a part of their story, so the answer depends on the
// switches at the time of the call.
bool isBehindCounter(Npc::Type type_) {
    switch (type_) {
    case Seller: return true;
    case Shopkeeper: return SW::Get(ShopkeeperStatus) >= SW::Shopkeeper::BuildedShop;
    case Buyer: return SW::Get(BuyerStatus) >= SW::Buyer::Appeared;
    case Bartender: return SW::IsBetween(BartenderStatus, SW::Bartender::BuildedBar, SW::Bartender::Idle);
    case Alchemist: return SW::IsBetween(AlchemistStatus, SW::Alchemist::Appeared, SW::Alchemist::Idle);
    case Blacksmith: return SW::IsBetween(BlacksmithStatus, SW::Blacksmith::Appeared, SW::Blacksmith::Idle);
    default: return false;
    }
}

} // namespace

void Npc::Init(std::int64_t id_, Type type_, int level_) {
    CreatureStatus& base = *pStatusBase;
    id = base.id = id_;
    base.pName = Master::Npc::Names[type_];
    base.pSpecie = Defines::Specie::Npc;
    base.pType = static_cast<int>(type_);
    base.pLevel = level_;
    base.pHp = base.pMaxHp = Hp;
    base.pAtk = base.pDef = 1;
    base.pHitProb = HitProb;
    base.pEvaInc = Evasion;
    *pStatus = *pStatusEquiped = base;

    // The renderer must have its sprite by now; the size is measured only here.
    const Vec2 size = GetRenderer().pSprite->Bounds().Size();
    mSpriteWidth = size.x;
    mSpriteHeight = size.y;
    // Must follow the copy into `pStatus`, because `GetType` reads the kind from there.
    calcCounterDir();
}

// The area stands on the feet and is centred on them sideways. A sprite 1 wide and 2 high with its
// feet at (10, 5) covers x 9.5 to 10.5 and y 5 to 7; a counter on the left moves the lower x to
// 8.5.
Rect Npc::GetHitArea() const {
    const Vec2 feet = GetFootPos();
    Rect area{feet - Vec2{mSpriteWidth / 2, 0}, feet + Vec2{mSpriteWidth / 2, mSpriteHeight}};
    switch (mCounterDir) {
    case Direction::Up: area.max.y += 1; break;
    case Direction::Down: area.min.y -= 1; break;
    case Direction::Left: area.min.x -= 1; break;
    case Direction::Right: area.max.x += 1; break;
    case Direction::None: break;
    }
    return area;
}

void Npc::Start() {
    InitGage(false, false);
    Creature::Start();
    if (pPlayOnAwake)
        PlayAnim(AnimType::Stay, true);
}

void Npc::Update() {
    Creature::Update();
    if (const auto window = sleepWindowOf(GetType())) {
        // A pFieldUpdateTime of 1200 gives 20, the start of the Night window; 1800 gives 30, where
        // the sleeper is awake again.
        const float minute = GameData::Instance().pFieldUpdateTime / 60;
        toSleep(window->from <= minute && minute < window->to);
    }
}

void Npc::calcCounterDir() {
    if (!isBehindCounter(GetType()))
        mCounterDir = Direction::None;
    else
        mCounterDir = GetType() == Bartender ? Direction::Down : Direction::Left;
}

// The exchange stores the new state and returns the old one, so the renderer and the collider are
// touched only on a change. A sleeper is neither drawn nor in the way.
void Npc::toSleep(bool to_sleep_) {
    if (std::exchange(mIsSleeping, to_sleep_) == to_sleep_)
        return;
    GetRenderer().SetEnabled(!to_sleep_);
    pMoveCollider->SetEnabled(!to_sleep_);
}

} // namespace Deepcall
