/*
 * Registers the effects family by family; a new family needs its call added here.
 */
#include "content/effects/EffectTemplates.hpp"

namespace Deepcall {

void RegisterEffects() {
    DefineHitEffects();
    DefineBladeEffects();
    DefineSpellEffects();
    DefineMonsterEffects();
    DefineSupportEffects();
    DefineStatusEffects();
    DefineFieldEffects();
    DefineSummoningEffects();
}

} // namespace Deepcall
