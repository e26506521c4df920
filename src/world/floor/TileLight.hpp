#pragma once

#include "core/Prelude.hpp"
#include "engine/render/Light.hpp"
#include "masterdata/TileLight.hpp"

namespace Deepcall {

/// A glowing place of the map. At home it shines only by night.
class TileLight : public Component {
public:
    std::int64_t id = 0;
    Master::TileLight::Type pType{};
    Ref<Light> pLight;

    void Init(std::int64_t id_, Master::TileLight::Type type_);
    void Update() override;

private:
    float mOrgIntensity = 0;
};

} // namespace Deepcall
