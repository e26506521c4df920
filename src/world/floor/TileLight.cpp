/*
 * Dims a light at home by the daylight: at Daylight 0.25 it shines with 0.75 of its original
 * intensity.
 */
#include "world/floor/TileLight.hpp"

#include "core/Floors.hpp"
#include "core/HomeClock.hpp"
#include "core/state/GameData.hpp"

namespace Deepcall {

void TileLight::Init(std::int64_t id_, Master::TileLight::Type type_) {
    id = id_;
    pType = type_;
    // Kept apart because Update overwrites the light's own value.
    mOrgIntensity = pLight->pIntensity;
}

void TileLight::Update() {
    const GameData& data = GameData::Instance();
    if (data.pFloor == Floors::Home)
        pLight->pIntensity = (1 - HomeClock::Daylight(data.pFieldUpdateTime)) * mOrgIntensity;
}

} // namespace Deepcall
