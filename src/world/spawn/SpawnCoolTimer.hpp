#pragma once

#include <cstdint>

namespace Deepcall {

/// A spawn point that stays empty for a while.
struct SpawnCoolTimer {
    std::int64_t pFloor = 0;
    std::int64_t pX = 0;
    std::int64_t pY = 0;
    std::int64_t pTimer = 0; ///< The last second of the wait, in local unix time.
    int pType = 0;           ///< The kind of the chest that was taken, else 0.

    void Fields(auto& field) {
        field("pFloor", pFloor);
        field("pX", pX);
        field("pY", pY);
        field("pTimer", pTimer);
        field("pType", pType);
    }
};

} // namespace Deepcall
