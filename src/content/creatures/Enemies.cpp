/*
 * Registers a template for each row of EnemyKinds and holds the code that builds a monster from
 * its row. The Enemy component is added first, because the helpers for looks, body and senses all
 * write to it. The plain numbers of the row follow, and the behaviour tree comes last. A few looks
 * depend on the type itself and not on a field of the row.
 */
#include "content/creatures/Creatures.hpp"

#include "content/creatures/Body.hpp"
#include "content/creatures/Graphs.hpp"
#include "core/Layers.hpp"
#include "core/sprites/AtlasAnimWithFootSmoke.hpp"
#include "creatures/actions/JumpMoveToTarget.hpp"
#include "creatures/enemies/Enemy.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Deepcall {
namespace {

using Gait = EnemyKind::Gait;
using Type = Enemy::Type;

constexpr std::string_view Atlas = "Enemy";
constexpr Vec2 HopShadowOffset{0, 0.15f};

/// A hop goes several cells high, so a shadow shows where the body is.
void addHopLooks(GameObject& object_, std::string_view image_) {
    // The child carries the name that the jump action defines. It wears the same image as the body
    // and starts with its renderer off.
    GameObject& airborne = object_.AddChild(std::string(CreatureActions::JumpMoveToTarget::ChildName));
    auto& renderer = airborne.Add<SpriteRenderer>();
    renderer.pSortingLayer = SortLayer::Enemy;
    renderer.SetEnabled(false);
    Body::Dress(airborne.Add<AtlasAnim>(), Atlas, image_);
    // BuildOverlays registers the shadow under this same path.
    Templates::Load(Enemy::ShadowPath).Instantiate(&object_).SetLocalPosition(HopShadowOffset);
}

void addLooks(Enemy& enemy_, const EnemyKind& kind_) {
    GameObject& object = enemy_.Object();
    const std::string_view image = Master::Enemy::Names[kind_.kind];
    // The manager numbers the others from 1, so the wall of flesh stays behind them all.
    object.Add<SpriteRenderer>().pSortingLayer = SortLayer::Enemy;
    // These kinds use the picture that faces down for all directions. The flip flag is the exact
    // opposite, so one of the two is set for any kind.
    enemy_.pUseDownImageForAll =
        kind_.kind == Type::Blob || kind_.kind == Type::DeathTrap || kind_.kind == Type::FreshWall;
    enemy_.pUseFlipImage = !enemy_.pUseDownImageForAll;
    enemy_.pIs4Cells = kind_.kind == Type::Cyclops;

    if (kind_.gait == Gait::Stomps || kind_.gait == Gait::Quakes) {
        auto& anim = object.Add<AtlasAnimWithFootSmoke>();
        anim.pCreature = &enemy_;
        anim.pIsQuake = kind_.gait == Gait::Quakes;
        Body::Dress(anim, Atlas, image);
    } else {
        Body::Dress(object.Add<AtlasAnim>(), Atlas, image);
    }

    if (kind_.gait == Gait::Hops)
        addHopLooks(object, image);
}

void addBody(Enemy& enemy_, const EnemyKind& kind_) {
    GameObject& object = enemy_.Object();
    object.pLayer = Layer::Enemy;
    enemy_.pMoveCollider = Body::AddBox(object, kind_.box);
    // A long body gets a second box of the same height, disabled at first. The rat has one of 0.6
    // by 0.6 and one of 1.1 by 0.6.
    if (kind_.sideWidth > 0) {
        enemy_.pHorizonCollider = Body::AddBox(object, {kind_.sideWidth, kind_.box.y});
        enemy_.pHorizonCollider->SetEnabled(false);
    }
}

void sharpenSenses(Enemy& enemy_, const EnemyKind& kind_) {
    enemy_.pSearchAngle = 180;
    enemy_.pSearchDist = 4.5f;
    enemy_.pOutsightDist = 10;
    // Added to the value already there, not put in its place. A body 1.5 wide gains 0.75, so its
    // own bulk does not use up the distance.
    enemy_.pForceDist += kind_.box.x / 2;
}

void buildEnemy(GameObject& object_, const EnemyKind& kind_) {
    Enemy& enemy = object_.Add<Enemy>();
    addLooks(enemy, kind_);
    addBody(enemy, kind_);
    if (kind_.stature == EnemyKind::Stature::Great)
        sharpenSenses(enemy, kind_);
    enemy.pWalkSpeed = kind_.walkSpeed;
    enemy.pAttackCoolTime = kind_.attackCoolTime;
    enemy.SetPoisonLevel(kind_.poisonLevel);
    enemy.SetSummonModel(kind_.summons);
    // The graph keeps a reference to this enemy, so the tree has to sit on the same object.
    Body::AddMind(enemy, EnemyGraph(enemy, kind_));

    if (kind_.kind == Type::Ghast) {
        // If the template is empty, the ghast is built without it. Otherwise the effect sits at
        // half the height of the box.
        if (const Template miasma = Templates::Load(std::string("Prefabs/Effect/") += Enemy::GhastEffectName))
            miasma.Instantiate(&object_).SetLocalPosition({0, kind_.box.y / 2});
    }
}

} // namespace

// The build function keeps a reference to its row. That holds because EnemyKinds lives as long as
// the program.
void RegisterEnemies() {
    for (const EnemyKind& kind : EnemyKinds)
        Templates::Register(std::string("Prefabs/Enemy/Enemy") += Master::Enemy::Names[kind.kind],
                            [&kind](GameObject& object) { buildEnemy(object, kind); });
}

} // namespace Deepcall
