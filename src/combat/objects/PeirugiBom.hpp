#pragma once

#include "combat/objects/AttackObject.hpp"

namespace Deepcall {

class AtlasAnim;

/// A bomb that throbs while its fuse burns, explodes, and leaves ground that burns whoever steps on it.
class PeirugiBom : public AttackObject {
public:
    static constexpr float FuseTime = 5;

    Ref<AtlasAnim> pAtlasAnim;

private:
    bool begin() override;
    void explode();
};

} // namespace Deepcall
