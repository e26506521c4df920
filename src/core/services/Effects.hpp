#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"
#include "masterdata/Effect.hpp"

#include <array>

namespace Deepcall {

/// Makes the visual effects. A change of map destroys them wherever they hang, so hold one only by `Ref`.
class Effects : public Component {
public:
    static constexpr std::string_view Tag = "effect";

    /// At `pos_` within `to_`, or without one in the world. None when the effect's template is missing.
    GameObject* Appear(Master::Effect::Type type_, Vec2 pos_, GameObject* to_ = nullptr, std::string_view tag_ = Tag);
    void Clear(std::string_view tag_ = Tag);

private:
    std::array<Template, Master::Effect::Count> mPrefabs;
};

} // namespace Deepcall
