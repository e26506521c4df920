#pragma once

#include "content/creatures/EnemyKinds.hpp"

namespace Deepcall {

class Enemy;
class Hero;

// A graph refers to its creature, and must go into a tree on that creature's object.

/// Keeps up with the chain, fights what the party has noticed, and tends the wounded. One graph serves every job.
BehaviourGraph FollowerGraph(Hero& hero_);
/// Strolls until it notices a hero; then uses its specials as they come ready, and blows in between.
BehaviourGraph EnemyGraph(Enemy& enemy_, const EnemyKind& kind_);

} // namespace Deepcall
