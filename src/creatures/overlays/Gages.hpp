#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"
#include "masterdata/Defines.hpp"

#include <array>

namespace Engine {
class Slider;
}

namespace Deepcall {

/// A bar of HP or MP, placed and filled by its creature.
class Gage : public Component {
public:
    std::int64_t id = 0;
    Ref<Slider> pSlider;
};

/// The gauges under creatures.
class Gages : public Component {
public:
    /// None when the template is missing.
    Gage* Add(Defines::GageType type_);
    void Remove(Gage& gage_);

private:
    std::vector<Ref<Gage>> mControllers;
    std::array<Template, Defines::GageNames.size()> mPrefabs;
};

} // namespace Deepcall
