/*
 * Wraps the physics queries for boxes and circles, searches for free spots on half-cell rings, and
 * converts between facings and vectors. The ring search builds on the plain overlap test, and
 * reversing or stepping in a direction goes through the two conversion functions, so their axis
 * convention (up is positive y) holds throughout.
 */
#include "core/services/AppUtility.hpp"

#include "engine/base/Random.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/GameObject.hpp"

#include <array>

namespace Deepcall::AppUtility {
namespace {

using Defines::Direction;

constexpr std::size_t MaxCircleHits = 200;
constexpr float GridStep = 0.5f;

Vec2 originOf(const BoxCollider& box_) {
    return box_.Object().Position() + box_.Offset();
}

/// Walks the border counter-clockwise from the lower left corner, which the last step reaches again.
Vec2 borderPoint(int step_, int columns_, int rows_) {
    // With 3 columns and 3 rows, steps 0 to 2 run along the bottom, 3 and 4 go up the right side,
    // 5 and 6 go back along the top, and 7 and 8 come down the left. Step 5 gives (1, 2), step 7
    // gives (0, 1).
    const int right = columns_ - 1;
    const int top = rows_ - 1;
    if (step_ <= right)
        return Vec2(step_, 0);
    if (step_ <= right + top)
        return Vec2(right, step_ - right);
    if (step_ <= 2 * right + top)
        return Vec2(2 * right + top - step_, top);
    return Vec2(0, 2 * (right + top) - step_);
}

float toHalfGrid(float value_) {
    // Works in whole tenths: 1.37 becomes 13, that is 2 halves and 3 tenths over, so 1.5. 1.25
    // leaves only 2 over and gives 1.0. For -1.45 the remainder is negative and never rounds,
    // which gives -1.0.
    const int tenths = static_cast<int>(value_ * 10);
    const int halves = tenths / 5 + (tenths % 5 > 2 ? 1 : 0);
    return static_cast<float>(halves) * GridStep;
}

} // namespace

Collider* CheckCollide2D(Vec2 center_, Vec2 size_, LayerMask mask_) {
    return Physics::OverlapBox(center_, size_, mask_);
}

Collider* CheckCollide2D(Vec2 origin_, Vec2 size_, Vec2 direction_, float distance_, LayerMask mask_,
                         bool pass_overlap_) {
    Collider* overlap = pass_overlap_ ? nullptr : Physics::OverlapBox(origin_, size_, mask_);
    return overlap ? overlap : Physics::BoxCast(origin_, size_, direction_, distance_, mask_).collider;
}

Collider* CheckCollide2D(const BoxCollider& box_, Vec2 direction_, float distance_, LayerMask mask_,
                         bool pass_overlap_) {
    Collider* overlap = pass_overlap_ ? nullptr : Physics::OverlapBox(originOf(box_), box_.Bounds().Size(), mask_);
    // Passes true because the overlap has already been tested or waived here.
    return overlap ? overlap : CheckCollide2D(originOf(box_), box_.Size(), direction_, distance_, mask_, true);
}

bool CheckCollide2D(const BoxCollider& box_, Vec2 direction_, float distance_, const GameObject& target_,
                    LayerMask mask_) {
    // Compares objects, so any collider of the target counts. All hits are searched, so something
    // nearer does not hide the target.
    const auto isTarget = [&](const Collider* collider) { return &collider->Object() == &target_; };
    return std::ranges::any_of(Physics::OverlapBoxAll(originOf(box_), box_.Bounds().Size(), mask_), isTarget) ||
           std::ranges::any_of(Physics::BoxCastAll(originOf(box_), box_.Size(), direction_, distance_, mask_), isTarget,
                               &CastHit::collider);
}

int CheckHitnumWithCircle(Vec2 center_, float radius_, LayerMask mask_) {
    std::array<Collider*, MaxCircleHits> hits;
    return Physics::OverlapCircle(center_, radius_, mask_, hits);
}

Vec2 CalcRandumGrid(Vec2 pos_, int min_size_, int max_size_, LayerMask mask_) {
    for (int size = min_size_; size <= max_size_; ++size) {
        // The zero point stands for failure, and the search moves on to the next larger ring.
        if (const Vec2 spot = calcGridCore(pos_, size, size, mask_); spot != Vec2{})
            return spot;
    }
    return pos_;
}

Vec2 calcGridCore(Vec2 pos_, int columns_, int rows_, LayerMask mask_) {
    if (columns_ < 2 || rows_ < 2)
        return {};
    // For (3.7, 4.2) this is (3.5, 4.5). A 3 by 3 ring then has its corner at (2.75, 3.75) and
    // reaches to (3.75, 4.75).
    const Vec2 cellCenter{std::trunc(pos_.x) + 0.5f, std::trunc(pos_.y) + 0.5f};
    const Vec2 corner = cellCenter - Vec2(columns_, rows_) * (GridStep / 2);
    // Random draws may repeat, so 18 tries on a 3 by 3 ring can miss a free spot. A zero result
    // does not prove the ring full.
    for (int attempt = 0; attempt < 2 * columns_ * rows_; ++attempt) {
        const int step = Random::Range(0, 2 * (columns_ + rows_) - 3);
        const Vec2 spot = corner + borderPoint(step, columns_, rows_) * GridStep;
        if (!CheckCollide2D(spot, {1, 1}, mask_))
            return spot;
    }
    return {};
}

Vec2 GetDirectionVector(Direction dir_) {
    switch (dir_) {
    case Direction::Up: return {0, 1};
    case Direction::Down: return {0, -1};
    case Direction::Left: return {-1, 0};
    case Direction::Right: return {1, 0};
    default: return {};
    }
}

Direction VectorToDirection(Vec2 vec_) {
    if (std::abs(vec_.x) > std::abs(vec_.y))
        return vec_.x < 0 ? Direction::Left : Direction::Right;
    // Here y is at least as large as x, so a zero y means the whole vector is zero.
    if (vec_.y == 0)
        return Direction::None;
    return vec_.y < 0 ? Direction::Down : Direction::Up;
}

Direction GetReverseDirection(Direction dir_) {
    return VectorToDirection(-GetDirectionVector(dir_));
}

Vec2 CalcPosWithDirAndDist(Vec2 pos_, Direction dir_, float dist_) {
    return pos_ + GetDirectionVector(dir_) * dist_;
}

Vec2 NormalizeHalfGrid(Vec2 pos_) {
    return {toHalfGrid(pos_.x), toHalfGrid(pos_.y)};
}

} // namespace Deepcall::AppUtility
