#pragma once

#include "core/Prelude.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Deepcall {

/// Blinks for ten seconds over a creature whose armour has broken.
class ArmorBreakIcon : public Component {
public:
    Ref<SpriteRenderer> pSpriteRenderer;

    void Start() override;
};

} // namespace Deepcall
