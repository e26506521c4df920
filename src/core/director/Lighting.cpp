/*
 * Sets the ambient light from the current floor and the main light from the lantern. The lantern
 * burns oil as a side effect of adjustLight, which map loading calls too.
 */
#include "core/DirectorMain.hpp"

#include "core/Floors.hpp"
#include "core/HomeClock.hpp"
#include "core/services/Logs.hpp"
#include "core/state/GameData.hpp"
#include "engine/render/Light.hpp"
#include "engine/scene/Time.hpp"
#include "world/map/MapInfo.hpp"

#include <array>

namespace Deepcall {
namespace {

struct Glow {
    float intensity;
    float range;
    float height;
};

constexpr Glow Lantern{12, 8, 5};
constexpr Glow NoLantern{3, 3.5f, 2};
constexpr float SecondsPerOil = 60;
/// The treasure room's ambient light, by the colour of the gate that led there: none, red, blue, gold.
constexpr std::array GateTints{Color{0.2f, 0.2f, 0.2f}, Color{0.3f, 0.05f, 0.05f}, Color{0.05f, 0.05f, 0.3f},
                               Color{0.4f, 0.4f, 0.05f}};

Color ambientOf(GameData& data_) {
    if (data_.pFloor == Floors::Home) {
        const float daylight = HomeClock::Daylight(data_.pFieldUpdateTime);
        return {daylight, daylight, daylight};
    }
    if (data_.pFloor == Floors::TreasureRoom) {
        // The colour belongs to the floor the party came from, not to the treasure room. A value
        // outside the table falls through to black.
        const int gate = data_.GetMapInfo(data_.pTreasureBackupFloorNo)->pTreasureGateColor;
        if (gate >= 0 && gate < std::ssize(GateTints))
            return GateTints[gate];
    }
    return Colors::Black;
}

void burnOil(GameData& data_, Logs& logs_) {
    data_.pOilTimer += Time::Delta();
    if (data_.pOilTimer > SecondsPerOil) {
        data_.pOilTimer = 0;
        --data_.pOilCurrent;
    }
    // Checked on each call and not just when a unit is used up, so a lantern lit without oil goes
    // out at once.
    if (data_.pOilCurrent <= 0) {
        logs_.Create("ランタンのオイルが尽きた");
        data_.pOilCurrent = 0;
        data_.pLanternOn = false;
    }
}

} // namespace

void DirectorMain::adjustLight() {
    GameData& data = GameData::Instance();
    const Color ambient = ambientOf(data);
    Lighting::SetAmbient(ambient);
    if (data.pLanternOn)
        burnOil(data, *pLogs);

    // Read after burnOil, which may just have put the lantern out.
    const Glow glow = data.pLanternOn ? Lantern : NoLantern;
    // The brighter the surroundings, the weaker this light: with the lantern on, black gives 12
    // and the gold tint, whose strongest channel is 0.4, gives 0.6 * 12 = 7.2.
    pLightMain->pIntensity = (1 - std::max({ambient.r, ambient.g, ambient.b})) * glow.intensity;
    pLightMain->pRange = glow.range;
    pLightMain->pHeight = glow.height;
}

} // namespace Deepcall
