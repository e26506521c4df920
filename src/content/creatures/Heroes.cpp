#include "content/creatures/Creatures.hpp"

#include "content/creatures/Body.hpp"
#include "content/creatures/Graphs.hpp"
#include "core/Layers.hpp"
#include "core/sprites/AtlasAnim.hpp"
#include "creatures/heroes/Hero.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "world/home/SortTarget.hpp"

namespace Deepcall {
namespace {

/// Fits the cell on whose centre the feet are put.
constexpr Vec2 HeroBox{0.6f, 0.45f};
/// A follower's pace of 1 to 3 then brackets the leader's speed of 4, and the chain stays about two cells apart.
constexpr float FollowerSpeedUnit = 3;
/// All round: a follower faces the hero ahead, and would else stand by while a caster strikes from the side.
constexpr float SightAngle = 180;
constexpr float SightDist = 4;
constexpr float HearingDist = 2;

void buildHero(GameObject& object_, std::string_view image_) {
    object_.pLayer = Layer::Hero;
    object_.Add<SortTarget>().pSpriteRenderer = &object_.Add<SpriteRenderer>();
    Body::Dress(object_.Add<AtlasAnim>(), "Hero", image_);

    Hero& hero = object_.Add<Hero>();
    hero.pMoveCollider = Body::AddBox(object_, HeroBox);
    hero.pSearchAngle = SightAngle;
    hero.pSearchDist = SightDist;
    hero.pForceDist = HearingDist;
    Body::AddMind(hero, FollowerGraph(hero), FollowerSpeedUnit);
}

} // namespace

void RegisterHeroes() {
    for (const std::string_view name : Master::Hero::Names)
        Templates::Register(std::string("Prefabs/Hero/Hero") += name,
                            [name](GameObject& object) { buildHero(object, name); });
}

} // namespace Deepcall
