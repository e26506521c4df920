#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Math.hpp"
#include "masterdata/Point.hpp"
#include "world/spawn/SpawnCoolTimer.hpp"
#include "world/spawn/SpawnItem.hpp"

#include <optional>
#include <vector>

namespace Deepcall {

/// A cell at which one thing may stand. It goes from free to occupied, cools down once its thing is taken, and is free
/// again when the director has purged the timer. The state is in the save, so a copy can be kept for any time.
class SpawnPoint {
public:
    enum class Kind { Enemy, Stone, Treasure, Tree };

    SpawnPoint(Kind kind_, int floor_no_, Master::Point cell_, int cool_time_)
        : mKind(kind_), mFloor(floor_no_), mCell(cell_), mCoolTime(cool_time_) {}

    Vec2 GetCell() const { return Vec2(mCell.x, mCell.y); }

    /// The type of the thing that waits here.
    std::optional<int> FindOccupant() const;
    /// The type of the thing that was taken, while the point cools down.
    std::optional<int> FindCooling() const;
    void Occupy(int type_ = 0) const;
    /// Forgets the occupant, if there is one, and starts the cool-down.
    void Vacate(int type_ = 0) const;

    /// Whether something is to be placed. Only a free point asks `roll_`, and cools down when that fails.
    bool Populate(auto roll_) const {
        if (FindOccupant())
            return true;
        if (FindCooling())
            return false;
        const bool filled = roll_();
        filled ? Occupy() : Vacate();
        return filled;
    }

private:
    struct Lists {
        std::vector<SpawnItem>& items;
        std::vector<SpawnCoolTimer>& timers;
    };

    Lists getLists() const;
    auto findIn(auto& records_) const;

    Kind mKind;
    int mFloor;
    Master::Point mCell;
    int mCoolTime; ///< Seconds.
};

} // namespace Deepcall
