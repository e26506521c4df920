#pragma once

#include "combat/objects/AttackObject.hpp"

namespace Deepcall {

class AtlasAnim;

/// A bomb that throbs for five seconds, explodes, and leaves ground that burns whoever steps on it.
class PeirugiBom : public AttackObject {
public:
    Ref<AtlasAnim> pAtlasAnim;

private:
    bool begin() override;
    void explode();
};

} // namespace Deepcall
