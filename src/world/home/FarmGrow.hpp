#pragma once

#include <cstdint>
#include <string>

namespace Deepcall {

/// What grows on one farm plot of the home map.
struct FarmGrow {
    static constexpr int NoPlant = -1;

    std::int64_t pX = 0;
    std::int64_t pY = 0;
    int pPlantType = NoPlant; ///< A `Master::Plant::Type`.
    bool pIsComplete = false;
    int pGrowCount = 0;
    int pSeedCount = 0;         ///< Seeds given back at harvest.
    float pFieldUpdateTime = 0; ///< Seconds towards the next growth step.

    bool HasPlant() const { return pPlantType >= 0; }
    /// Starts over with that plant, or with `NoPlant`. The time towards the next step stays.
    void Reset(int plant_type_) {
        pPlantType = plant_type_;
        pIsComplete = false;
        pGrowCount = 0;
        pSeedCount = 0;
    }

    /// The name of the scene object that shows the plot on that cell.
    static std::string ViewName(std::int64_t x_, std::int64_t y_) {
        return "farm_" + std::to_string(x_) + "_" + std::to_string(y_);
    }

    void Fields(auto& field) {
        field("pX", pX);
        field("pY", pY);
        field("pPlantType", pPlantType);
        field("pIsComplete", pIsComplete);
        field("pGrowCount", pGrowCount);
        field("pSeedCount", pSeedCount);
        field("pFieldUpdateTime", pFieldUpdateTime);
    }
};

} // namespace Deepcall
