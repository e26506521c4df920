#pragma once

#include "core/state/Records.hpp"
#include "masterdata/Loot.hpp"

namespace Deepcall {

class Creature;
class Enemy;

/// What one slain monster leaves behind.
class Loot {
public:
    /// `attacker_` is none when poison or frost killed it.
    Loot(const Enemy& enemy_, const Creature* attacker_);

    /// Draws it all and throws it onto the map. Answers whether a chest was among it.
    bool Scatter();

private:
    /// How likely the equipment of this kill is to come back-enhanced.
    enum class Grade { None, Chance, Sure };

    void dropRareFinds() const;
    void dropAttackerBonuses() const;
    Grade drawGrade() const;
    bool rolls(const Master::LootRow& row_) const;
    bool placeChest(Master::Treasure::Type type_) const;
    bool isOldEnoughFor(Master::Item::Kind kind_) const;
    GameItemPtr createItem(const Master::LootRow& row_) const;
    int drawBackEnhancements() const;
    void drop(GameItemPtr item_) const;
    void dropResource(Master::Resource::Type type_) const;

    const Enemy& mEnemy;
    const Creature* mAttacker;
    int mFloor; ///< In the treasure room, the floor that it was entered from.
    bool mIsElite;
    GameContainerPtr mGround;
    Grade mGrade = Grade::None;
};

} // namespace Deepcall
