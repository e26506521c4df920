#pragma once

#include "core/Manager.hpp"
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
class Gages : public Manager<Gage> {
public:
    /// None when the template is missing.
    Gage* Add(Defines::GageType type_);

private:
    std::array<Template, Defines::GageNames.size()> mPrefabs;
};

} // namespace Deepcall
