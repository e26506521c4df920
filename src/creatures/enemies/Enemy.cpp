/*
 * Builds a monster from the master tables. `Init` fills `pStatusBase` by type and level,
 * strengthens that record for a rare monster, and only then lets `RecalcStatus` copy it into the
 * equipped and the current status. A later change to the base reaches those two only through
 * another copy, which refills the HP as well.
 */
#include "creatures/enemies/Enemy.hpp"

#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "masterdata/Chaos.hpp"

namespace Deepcall {
namespace {

constexpr Color RareTint{1, 0.5f, 0.6f};
constexpr int RareHpFactor = 4;
constexpr double RareStrengthFactor = 1.5;
constexpr int DeepRareHpFactor = 2;
constexpr int DeepRareExtraLevels = 20;

struct Resistances {
    float frozen;
    float paralyze;
};
constexpr Resistances BossResistances{95, 90};
constexpr Resistances RareResistances{90, 80};

Resistances resistancesOf(Enemy::Type type_, bool is_rare_) {
    using namespace Master::Chaos;
    const bool ordinary = IsChaosLoadNormalEnemy(type_) || IsChaosNormalEnemy(type_);
    // A type outside both chaos checks gets the boss values, rare or not. An ordinary rare monster
    // gets 90 and 80, an ordinary common one 0 and 0; an ice enemy then has its frost resistance
    // set to 100.
    Resistances resistances = !ordinary ? BossResistances : is_rare_ ? RareResistances : Resistances{};
    if (IsIceEnemy(type_))
        resistances.frozen = 100;
    return resistances;
}

} // namespace

void Enemy::Init(std::int64_t id_, Type type_, int level_, bool has_key_, bool is_rare_, bool is_special_) {
    id = pStatusBase->id = id_;
    mHasKey = has_key_;
    mIsRare = is_rare_;
    mIsSpecial = is_special_;
    // Must follow the flags, since the resistances depend on `mIsRare`.
    initStatus(type_, level_);
    if (mIsRare)
        makeRare();
    RecalcStatus();

    InitGage(true, false);
    InitLevelDisp(level_ > 1);
    if (mHasKey)
        showKey();
    PlayAnim(AnimType::Stay, false);
}

void Enemy::initStatus(Type type_, int level_) {
    using namespace Master::Enemy;
    CreatureStatus& base = *pStatusBase;
    base.pName = LocNames[type_];
    base.pSpecie = Defines::Specie::Enemy;
    // `GetType` reads this back, so `makeRare`, the animations and `SetViewOrder` depend on it.
    base.pType = static_cast<int>(type_);
    base.pLevel = level_;
    base.pHp = base.pMaxHp = CalcMaxHP(level_, type_);
    base.pHpRecovTime = InitialHPRecovTime[type_];
    base.pHpRecovValue = InitialHPRecovValue[type_];
    base.pMpRecovTime = base.pMpRecovValue = 1;
    base.pAtk = CalcAttackBase(level_, type_);
    base.pDef = CalcDefenceBase(level_, type_);
    base.pHitProb = HitInc[type_];
    base.pEvaInc = EvaInc[type_];
    base.pCriticalProb = CriticalProb[type_];
    base.pCriticalDamage = CriticalDamage[type_];
    const Resistances resistances = resistancesOf(type_, mIsRare);
    base.pResistFrozen = resistances.frozen;
    base.pResistParalyze = resistances.paralyze;
}

void Enemy::makeRare() {
    CreatureStatus& base = *pStatusBase;
    if (Floors::IsDeep(GameData::Instance().pFloor)) {
        // On a deep floor the HP doubles, while attack and defence are those of a monster 20
        // levels up: level 30 fights with the values of level 50, though `pLevel` stays 30.
        base.pMaxHp *= DeepRareHpFactor;
        base.pAtk = Master::Enemy::CalcAttackBase(base.pLevel + DeepRareExtraLevels, GetType());
        base.pDef = Master::Enemy::CalcDefenceBase(base.pLevel + DeepRareExtraLevels, GetType());
    } else {
        // Elsewhere 50 HP and 10 attack become 200 and 15.
        base.pMaxHp *= RareHpFactor;
        base.pAtk *= RareStrengthFactor;
        base.pDef *= RareStrengthFactor;
    }
    // `initStatus` filled the HP to the old maximum; without this a rare monster would start with
    // a half or a quarter of its health.
    base.pHp = base.pMaxHp;
    mColorOrg = RareTint;
    SetColorOrg();
}

void Enemy::showKey() {
    constexpr float PulseSeconds = 0.5f;
    const Template prefab = Templates::Load("Prefabs/UI/KeyIcon");
    // Without the template just the icon is absent; `mHasKey` still counts for
    // `Enemies::IsAllKeyDead`.
    if (!prefab)
        return;
    GameObject& icon = prefab.Instantiate(&Object());
    icon.SetLocalPosition(getIconOffset());
    SpriteRenderer& picture = *icon.GetInChildren<SpriteRenderer>();
    Tweens::Sequence(icon)
        .Append(Tweens::Scale(icon, 0.6f, PulseSeconds))
        .Join(Tweens::Fade(picture, 0.5f, PulseSeconds))
        .Append(Tweens::Scale(icon, 0.5f, PulseSeconds))
        .Join(Tweens::Fade(picture, 1, PulseSeconds))
        .SetLoops(Tween::Forever);
}

void Enemy::RecalcStatus() {
    for (CreatureStatus* record : {pStatusEquiped.get(), pStatus.get()}) {
        record->CopyFrom(*pStatusBase);
        record->CopyVariableFrom(*pStatusBase);
    }
}

void Enemy::SetViewOrder(int order_) {
    if (GetType() != Type::FreshWall)
        Creature::SetViewOrder(order_);
}

} // namespace Deepcall
