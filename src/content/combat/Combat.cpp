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
void registerTrap(Type skill_, std::vector<std::string> cells_) {
    Templates::Register(AttackObject::PathOf(skill_), [skill_, cells_](GameObject& object) {
        auto& trap = object.Add<Trap>();
        trap.pSpriteRenderer = &object.Add<SpriteRenderer>();
        trap.pSpriteRenderer->pSortingLayer = SortLayer::Decal;
        trap.pAtlasAnim = &object.Add<AtlasAnim>();
        trap.pAtlasAnim->pAtlas = Assets::LoadAtlas("Images/Weapon");
        trap.pAtlasAnim->pImageName = Master::Skill::Names[skill_];
        trap.pAtlasAnim->pCellNames = cells_;
        trap.pAtlasAnim->pInitialCellName = cells_.front();
    });
}

template <class Scythe>
void registerScythe(Type skill_) {
    Templates::Register(AttackObject::PathOf(skill_), [](GameObject& object) {
        auto& sprite = object.Add<SpriteRenderer>(Assets::LoadSprite("Weapon", "GrimReaperScythe"));
        sprite.pSortingLayer = SortLayer::Effect;
        object.Add<Scythe>().pSpriteRenderer = &sprite;
    });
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
    director_.pPrefabArmorBreakIcon = Template("ArmorBreakIcon", buildArmorBreakIcon);

    RegisterEffects();
    RegisterHitBoxes();
    registerTrap<PeirugiBom>(Type::PeirugiBom, {"B1", "B2"});
    registerTrap<SpiderNet>(Type::SpiderNet, {"N1", "N2", "N3"});
    registerScythe<GrimReaperScythe>(Type::GrimReaperScythe);
    registerScythe<GrimReaperScytheRound>(Type::GrimReaperScytheRound);
}

} // namespace Deepcall
