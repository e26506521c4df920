#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/Component.hpp"
#include "masterdata/Acc.hpp"
#include "masterdata/Armor.hpp"
#include "masterdata/Enemy.hpp"
#include "masterdata/Helm.hpp"
#include "masterdata/Hero.hpp"
#include "masterdata/Legs.hpp"

#include <vector>

namespace Deepcall {

class Hero;

/// The debug start: the first change of map leads to a chosen floor, with a strong party and chosen monsters.
/// The build option DEEPCALL_DEBUG_START puts it on the director.
class Tester : public Component {
public:
    struct Piece {
        Master::Item::Kind kind;
        int enhanceCount; ///< One more than the enhancements that are tried.
    };

    struct Member {
        Master::Hero::Job job;
        int level;
        std::vector<Piece> pieces; ///< Weapon, helm, armour, legs, accessories; an empty kind skips its slot.
    };

    struct Foe {
        Master::Enemy::Type kind;
        int x;
        int y;
    };

    Tester();

    void Init() const;
    /// Writes the heroes' growth table to the debug log.
    static void DispCalcs();

private:
    void fillBag() const;
    void formParty() const;
    void outfit(Hero& hero_, const Member& member_) const;

    bool mEnemyStar = false; ///< The monsters take no damage.
    bool mPartyStar = false; ///< The heroes take no damage.
    int mFloor = 36;
    int mXLoc = 73;
    int mYLoc = 31;
    std::vector<Member> mParty; ///< The first is the game's first hero, who keeps their job.
    std::vector<Foe> mEnemy{{Master::Enemy::Type::Titan, 11, 92}};
    std::vector<Piece> mBagEquips;
};

/// A component that does nothing.
class dummy : public Component {};

} // namespace Deepcall
