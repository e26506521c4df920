/*
 * Sets up the managers for swings and skills and registers what fights put into the world. The
 * builders above BuildCombat run only when a template is instantiated; traps and scythes each
 * share one, which takes the component as its template parameter. The templates are filed under
 * the path of their skill type, so whoever loads one has to ask with the same type.
 */
#include "content/combat/Combat.hpp"

#include "combat/objects/ArmorBreakIcon.hpp"
#include "combat/objects/GrimReaperScythe.hpp"
#include "combat/objects/GrimReaperScytheRound.hpp"
#include "combat/objects/PeirugiBom.hpp"
#include "combat/objects/SpiderNet.hpp"
#include "combat/skills/Skills.hpp"
#include "combat/weapons/Weapons.hpp"
#include "content/combat/HitBoxes.hpp"
#include "content/effects/EffectTemplates.hpp"
#include "core/DirectorMain.hpp"
#include "core/Layers.hpp"
#include "core/sprites/AtlasAnim.hpp"
#include "engine/assets/Assets.hpp"

namespace Deepcall {
namespace {

using Master::Skill::Type;

/// The first cell shows until it goes off.
template <class Trap>
void buildTrap(GameObject& object_, Type skill_, const std::vector<std::string>& cells_) {
    auto& trap = object_.Add<Trap>();
    trap.pSpriteRenderer = &object_.Add<SpriteRenderer>();
    trap.pSpriteRenderer->pSortingLayer = SortLayer::Decal;
    trap.pAtlasAnim = &object_.Add<AtlasAnim>();
    trap.pAtlasAnim->pAtlas = Assets::LoadAtlas("Images/Weapon");
    // The skill's name doubles as the image's name in the weapon atlas, so the two have to match.
    trap.pAtlasAnim->pImageName = Master::Skill::Names[skill_];
    trap.pAtlasAnim->pCellNames = cells_;
    // The list must not be empty, since its first cell is taken here.
    trap.pAtlasAnim->pInitialCellName = cells_.front();
}

void buildBomb(GameObject& object_) {
    buildTrap<PeirugiBom>(object_, Type::PeirugiBom, {"B1", "B2"});
    // The picture of the fuse gets the bomb's own time, so that both stay in step when FuseTime
    // changes.
    DressAsFuse(object_, PeirugiBom::FuseTime);
}

void buildWeb(GameObject& object_) {
    buildTrap<SpiderNet>(object_, Type::SpiderNet, {"N1", "N2", "N3"});
}

// Both scythes look the same and differ only in the component that moves them, which needs a
// pSpriteRenderer.
template <class Scythe>
void buildScythe(GameObject& object_) {
    auto& sprite = object_.Add<SpriteRenderer>(Assets::LoadSprite("Weapon", "GrimReaperScythe"));
    sprite.pSortingLayer = SortLayer::Effect;
    object_.Add<Scythe>().pSpriteRenderer = &sprite;
}

void buildArmorBreakIcon(GameObject& object_) {
    auto& sprite = object_.Add<SpriteRenderer>(Assets::LoadSprite("Common", "ArmorBreak"));
    sprite.pSortingLayer = SortLayer::Balloon;
    object_.Add<ArmorBreakIcon>().pSpriteRenderer = &sprite;
}

} // namespace

void BuildCombat(DirectorMain& director_) {
    director_.pWeapons = &GameObject::Create("Weapons").Add<Weapons>();
    director_.pSkills = &GameObject::Create("Skills").Add<Skills>();
    // Handed to the director itself instead of being registered under a path.
    director_.pPrefabArmorBreakIcon = Template("ArmorBreakIcon", buildArmorBreakIcon);

    RegisterEffects();
    RegisterHitBoxes();
    Templates::Register(AttackObject::PathOf(Type::PeirugiBom), buildBomb);
    Templates::Register(AttackObject::PathOf(Type::SpiderNet), buildWeb);
    Templates::Register(AttackObject::PathOf(Type::GrimReaperScythe), buildScythe<GrimReaperScythe>);
    Templates::Register(AttackObject::PathOf(Type::GrimReaperScytheRound), buildScythe<GrimReaperScytheRound>);
}

} // namespace Deepcall
