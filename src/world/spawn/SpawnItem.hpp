#pragma once

#include <cstdint>

namespace Deepcall {

/// A spawn point whose monster, stone, chest or tree has not been taken yet. Floor and cell identify it.
struct SpawnItem {
    std::int64_t pFloor = 0;
    std::int64_t pX = 0;
    std::int64_t pY = 0;
    int pType = 0; ///< The kind of a chest, else 0.

    bool operator==(const SpawnItem&) const = default;

    void Fields(auto& field) {
        field("pFloor", pFloor);
        field("pX", pX);
        field("pY", pY);
        field("pType", pType);
    }
};

} // namespace Deepcall
