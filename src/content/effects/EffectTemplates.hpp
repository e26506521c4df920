#pragma once

namespace Engine {
class GameObject;
}

namespace Deepcall {

/// Registers the template of every kind of effect.
void RegisterEffects();

/// A flame that burns for as long as its object lasts.
void DressAsFlame(Engine::GameObject& object_);
/// Sparks and warning rings, which show a bomb even when it lies under a monster.
void DressAsFuse(Engine::GameObject& object_, float seconds_);

// The families of effects, a file each.
void DefineHitEffects();
void DefineBladeEffects();
void DefineSpellEffects();
void DefineMonsterEffects();
void DefineSupportEffects();
void DefineStatusEffects();
void DefineFieldEffects();
void DefineSummoningEffects();

} // namespace Deepcall
