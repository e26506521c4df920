#pragma once

#include "core/Prelude.hpp"
#include "creatures/buffs/Buff.hpp"
#include "engine/base/Color.hpp"

/// The rolls and small steps that hit boxes, skills and particles have in common.
namespace Deepcall::Blows {

/// Of "miss" and of HP given up.
inline constexpr Color LossColor{1, 0.45f, 0.45f};

/// Toward zero, and held within 32 bits.
int Truncate(double value_);

/// A point up to `reach_` away on each axis.
Vec2 Scatter(Vec2 point_, float reach_);

void ShowMiss(Vec2 pos_);
/// A hit from nobody, at no sound: neither critical nor reflected.
void HitAnonymously(Creature& target_, int damage_, Vec2 pos_);
void RestoreHp(Creature& creature_, std::int64_t amount_);

void Give(Creature& creature_, Buff::Type type_, int level_ = 1);
/// At `level_`, or one level higher when a draw reaches `stronger_from_`.
void Inflict(Creature& creature_, Buff::Type type_, int level_, int stronger_from_ = 70);
/// Draws only for a resistance above 0.
bool Resists(float resistance_);
/// Paralyses `percent_` times in a hundred, unless the creature resists.
void TryParalyze(Creature& creature_, int percent_, int level_);

} // namespace Deepcall::Blows
