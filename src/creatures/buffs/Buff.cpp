/*
 * Runs one timed effect from tables: `OverWrite` looks the type up, sets the time left and
 * attaches a picture if there is one, and `Update` counts down until it answers false. A boon just
 * lasts, a harm goes by its level, and poison and frost also hurt at intervals on the way. The
 * owner must drop a buff whose `Update` answered false, since its picture is already gone.
 */
#include "creatures/buffs/Buff.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/Effects.hpp"
#include "core/services/Logs.hpp"
#include "creatures/Creature.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/Time.hpp"

namespace Deepcall {
namespace {

using Effect = Master::Effect::Type;
using enum Buff::Type;

template <class T>
using PerLevel = std::array<T, Buff::MaxLevel>;

/// A harm has levels, shows at the body's centre and is announced.
struct Harm {
    PerLevel<float> seconds;
    Effect effect;
    const char* message;
    PerLevel<int> maxTickDamage; ///< All 0 for one that does not hurt.
};

/// A boon shows at the feet, if at all.
struct Boon {
    Buff::Type type;
    float seconds;
    std::optional<Effect> effect;
};

// clang-format off
constexpr Master::Column<Buff::Type, Harm, 3> Harms{{
    {{28, 34, 46, 60}, Effect::Poison,       "は毒に侵された！",         {4, 7, 11, 17}},
    {{ 6, 12, 22, 34}, Effect::ParalyzeBuff, "は体がしびれて動けない！", {}},
    {{ 5, 10, 18, 30}, Effect::Frozen,       "は凍えて動けない！",       {2, 3, 5, 9}},
}};

// Found by search, so the order here is free; the rows of `Harms` are indexed by type and must
// keep the order of the enum.
constexpr std::array Boons{
    Boon{Cry,        50, Effect::CryBuff},
    Boon{Fury,       30, Effect::FuryBuff},
    Boon{Refrect,  1000, {}},
    Boon{Guard,      20, Effect::GuardBuff},
    Boon{Aegis,      20, Effect::AegisBuff},
    Boon{SpeedPot,   40, {}},
    Boon{PowerPot,   50, {}},
    Boon{HotPot,    360, {}},
    Boon{ColdPot,   360, {}},
};
// clang-format on
static_assert(Harms.size() + Boons.size() == Buff::TypeCount);

constexpr PerLevel<float> TickPeriods{4, 3, 2.5f, 2};
constexpr int UnleveledTickDamage = 4;
constexpr float PoisonStagger = 0.2f;
constexpr int ReflectionsPerBuff = 3;

template <class T>
T atLevel(const PerLevel<T>& values_, int level_, T otherwise_) {
    return level_ >= 1 && level_ <= Buff::MaxLevel ? values_[static_cast<std::size_t>(level_ - 1)] : otherwise_;
}

} // namespace

Buff::Buff(Creature& creature_, Type type_, int level_) : pType(type_) {
    OverWrite(creature_, level_);
}

void Buff::OverWrite(Creature& creature_, int level_) {
    pLevel = level_;
    mCreature = &creature_;
    // On a renewal the old picture must go first, or its pointer would be overwritten and the
    // picture left behind.
    Destruct();

    const DirectorMain& director = DirectorMain::Instance();
    const auto show = [&](Effect effect, Vec2 offset) {
        mEffect = director.pEffects->Appear(effect, offset, &creature_.Object(), "buff");
    };
    if (const auto boon = std::ranges::find(Boons, pType, &Boon::type); boon != Boons.end()) {
        mTimer = boon->seconds;
        if (boon->effect)
            show(*boon->effect, {});
        return;
    }
    const Harm& harm = Harms[pType];
    // A level outside 1 to 4 leaves the timer as it was: 0 on a new buff, which then ends on its
    // first `Update`.
    mTimer = atLevel(harm.seconds, pLevel, mTimer);
    show(harm.effect, creature_.GetCenterOffset());
    director.pLogs->CreateIfNone(creature_.pStatus->pName + harm.message);
}

bool Buff::Update() {
    mTimer -= Time::Delta();
    if (mTimer <= 0) {
        Destruct();
        return false;
    }
    if (pType == Poison || pType == Frozen)
        hurt();
    return true;
}

void Buff::hurt() {
    mTimerDamage += Time::Delta();
    // A level 3 poison lasts 46 seconds and ticks after more than 2.5, so without a renewal it
    // hurts at most 18 times.
    if (mTimerDamage <= atLevel(TickPeriods, pLevel, TickPeriods.front()))
        return;
    mTimerDamage = 0;
    const int damage = Random::Range(1, atLevel(Harms[pType].maxTickDamage, pLevel, UnleveledTickDamage) + 1);
    mCreature->Hit(nullptr, damage, mCreature->GetCenterPos(), Master::Sound::Type::None, Master::Sound::Type::None);
    if (pType == Poison)
        mCreature->AddActionCoolTime(PoisonStagger);
}

void Buff::IncrementDestCount() {
    ++mDestCounter;
    // The buff is not removed here: with the timer at 0, the next `Update` ends it.
    if (pType == Refrect && mDestCounter >= ReflectionsPerBuff)
        mTimer = 0;
}

void Buff::Destruct() {
    // Clears the pointer first, so that a second call finds nothing to destroy.
    if (GameObject* effect = std::exchange(mEffect, nullptr))
        effect->Destroy();
}

} // namespace Deepcall
