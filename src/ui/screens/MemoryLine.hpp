#pragma once

#include "core/state/MissionEnemy.hpp"
#include "ui/kit/Controls.hpp"

#include <array>

namespace Deepcall {

/// A number of kills that pays gems once.
struct Milestone {
    std::int64_t kills;
    std::int64_t gems;
    bool MissionEnemy::*claimed;

    bool IsDue(const MissionEnemy& record_) const { return record_.pCount >= kills && !(record_.*claimed); }
};

/// The first also unlocks the monster's portrait.
inline constexpr std::array Milestones{
    Milestone{10, 1, &MissionEnemy::pCollect10},       Milestone{50, 5, &MissionEnemy::pCollect50},
    Milestone{100, 10, &MissionEnemy::pCollect100},    Milestone{500, 25, &MissionEnemy::pCollect500},
    Milestone{1000, 100, &MissionEnemy::pCollect1000},
};

/// One monster's line in the record book.
class MemoryLine : public Component {
public:
    Ref<Button> pButtonBack;
    Master::Enemy::Type pEnemyType{};
    Ref<Image> pImageEnemy;
    std::array<Ref<Image>, Milestones.size()> pImageStar;
    Ref<Text> pTextName;
    Ref<Text> pTextCount;
    /// The pulsing mark of a reward that waits.
    Ref<Text> pTextComplete;

    void SetRecord(const MissionEnemy& record_);
};

} // namespace Deepcall
