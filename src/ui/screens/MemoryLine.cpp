/*
 * Turns one monster's kill record into a line with its picture, a star per milestone, the count
 * with the next goal, and a pulsing mark while a reward waits.
 */
#include "ui/screens/MemoryLine.hpp"

#include "core/sprites/AtlasLoader.hpp"
#include "engine/tween/Tweens.hpp"
#include "masterdata/Avatar.hpp"

#include <fmt/core.h>

namespace Deepcall {
namespace {

constexpr float PulseScale = 1.2f;
constexpr float PulseSeconds = 0.4f;

} // namespace

void MemoryLine::SetRecord(const MissionEnemy& record_) {
    pEnemyType = record_.pType;
    pTextName->pText = Master::Enemy::LocNames[pEnemyType];
    pImageEnemy->pSprite = Master::Avatar::LoadSprite(Master::Avatar::EnemyTypeToAvatarType(pEnemyType));
    // Stars follow the kills alone, claimed or not: 120 kills light the first three of five.
    for (std::size_t i = 0; i < Milestones.size(); ++i)
        pImageStar[i]->pSprite =
            AtlasLoader::Get("Common", "Star", record_.pCount >= Milestones[i].kills ? "On" : "Off");

    pTextCount->pText = fmt::format("討伐数：{}", record_.pCount);
    // The bound is strict, so exactly 50 kills already point to 100, and from 1000 on no goal is
    // added.
    const auto* next = std::ranges::upper_bound(Milestones, record_.pCount, {}, &Milestone::kills);
    if (next != Milestones.end())
        pTextCount->pText += fmt::format(" / {}", next->kills);

    const bool due = std::ranges::any_of(Milestones, [&](const Milestone& each) { return each.IsDue(record_); });
    SetShown(pTextComplete, due);
    if (due) {
        // Grows and shrinks back to 1.0, so each round of 0.8 seconds starts at the size where the
        // last one ended.
        Tweens::Sequence(*this)
            .Append(Tweens::Scale(pTextComplete->Object(), PulseScale, PulseSeconds))
            .Append(Tweens::Scale(pTextComplete->Object(), 1.0f, PulseSeconds))
            .SetLoops(Tween::Forever);
    }
}

} // namespace Deepcall
