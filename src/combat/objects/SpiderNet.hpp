#pragma once

#include "combat/objects/AttackObject.hpp"

namespace Deepcall {

class AtlasAnim;

/// A web that flies to where the caster's target stood, opens, and paralyses those caught in it.
class SpiderNet : public AttackObject {
public:
    Ref<AtlasAnim> pAtlasAnim;

private:
    bool begin() override;
    void open();
};

} // namespace Deepcall
