#pragma once

#include "core/Prelude.hpp"
#include "engine/physics/Collider.hpp"
#include "masterdata/Defines.hpp"

/// What is in the way, where there is room, and conversions between facings and vectors.
namespace Deepcall::AppUtility {

/// The first collider that overlaps the box.
Collider* CheckCollide2D(Vec2 center_, Vec2 size_, LayerMask mask_);
/// What the box overlaps where it stands, unless `pass_overlap_`; else what it first meets on its way.
Collider* CheckCollide2D(Vec2 origin_, Vec2 size_, Vec2 direction_, float distance_, LayerMask mask_,
                         bool pass_overlap_ = false);
Collider* CheckCollide2D(const BoxCollider& box_, Vec2 direction_, float distance_, LayerMask mask_,
                         bool pass_overlap_ = false);
/// Whether the box overlaps `target_` or meets it anywhere on its way.
bool CheckCollide2D(const BoxCollider& box_, Vec2 direction_, float distance_, const GameObject& target_,
                    LayerMask mask_);
/// Counts up to 200.
int CheckHitnumWithCircle(Vec2 center_, float radius_, LayerMask mask_);

/// A random free spot on the smallest ring round `pos_` that yields one, else `pos_`. Sizes are in half cells.
Vec2 CalcRandumGrid(Vec2 pos_, int min_size_, int max_size_, LayerMask mask_);
/// The same for one ring; the zero point when none was found.
Vec2 calcGridCore(Vec2 pos_, int columns_, int rows_, LayerMask mask_);

Vec2 GetDirectionVector(Defines::Direction dir_);
/// A tie goes to the vertical.
Defines::Direction VectorToDirection(Vec2 vec_);
Defines::Direction GetReverseDirection(Defines::Direction dir_);
Vec2 CalcPosWithDirAndDist(Vec2 pos_, Defines::Direction dir_, float dist_);
/// To multiples of 0.5: up from three tenths on, and negative values always toward zero.
Vec2 NormalizeHalfGrid(Vec2 pos_);

} // namespace Deepcall::AppUtility
