#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// The lettering that rises over a hero who has gained a level. It destroys its object when it has faded.
class Levevlup : public Component {
public:
    /// The scale that `pSpriteText` grows to.
    static constexpr float FullScale = 0.6f;

    Ref<GameObject> pSpriteText; ///< With a sprite renderer on or under it.

    void Start() override;
};

} // namespace Deepcall
