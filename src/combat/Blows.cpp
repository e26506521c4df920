/*
 * Small steps of combat that work directly on a creature: hits, healing, buffs and the chance
 * rolls around them. The functions build on each other: TryParalyze asks Resists, then calls
 * Inflict, which settles the level and passes it to Give.
 */
#include "combat/Blows.hpp"

#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "creatures/Creature.hpp"
#include "creatures/buffs/BuffsForCreature.hpp"
#include "creatures/overlays/Damages.hpp"

#include <limits>

namespace Deepcall::Blows {

int Truncate(double value_) {
    using Limits = std::numeric_limits<int>;
    // Clamped while still a double, because converting a value outside int's range is undefined.
    // 3e9 becomes 2147483647, and -2.7 becomes -2.
    return static_cast<int>(std::clamp<double>(value_, Limits::min(), Limits::max()));
}

Vec2 Scatter(Vec2 point_, float reach_) {
    return point_ + Vec2{Random::Range(-reach_, reach_), Random::Range(-reach_, reach_)};
}

void ShowMiss(Vec2 pos_) {
    DirectorMain::Instance().pDamages->Add(LossColor, "miss", pos_);
}

void HitAnonymously(Creature& target_, int damage_, Vec2 pos_) {
    target_.Hit(nullptr, damage_, pos_, Master::Sound::Type::None, Master::Sound::Type::None);
}

void RestoreHp(Creature& creature_, std::int64_t amount_) {
    CreatureStatus& status = *creature_.pStatus;
    status.pHp = std::min(status.pHp + amount_, status.pMaxHp);
}

void Give(Creature& creature_, Buff::Type type_, int level_) {
    // A creature without buffs is passed over silently.
    if (creature_.pBuffs)
        creature_.pBuffs->Add(creature_, type_, level_);
}

void Inflict(Creature& creature_, Buff::Type type_, int level_, int stronger_from_) {
    Give(creature_, type_, RollsWholeUnder(stronger_from_) ? level_ : level_ + 1);
}

bool Resists(float resistance_) {
    // The fraction is dropped before the draw, so 25.9 counts as 25.
    return resistance_ > 0 && RollsWholeUnder(Truncate(resistance_));
}

void TryParalyze(Creature& creature_, int percent_, int level_) {
    // Two separate draws: with a resistance of 20 and 50 percent, about 40 tries in 100 succeed.
    if (!Resists(creature_.pStatus->pResistParalyze) && RollsWholeUnder(percent_))
        Inflict(creature_, Buff::Type::Paralyze, level_);
}

} // namespace Deepcall::Blows
