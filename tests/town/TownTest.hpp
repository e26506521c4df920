#pragma once

#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "masterdata/SW.hpp"
#include "support/GameTest.hpp"
#include "town/Bags.hpp"
#include "town/npc/Npcs.hpp"

namespace Deepcall::Testing {

using enum SW::Index;
using Res = Master::Resource::Type;
using Who = Npc::Type;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A new game, with short cuts to the states in which the town's services are used.
class TownTest : public GameTest {
protected:
    static Npc* Find(Who who_) { return Director().pNpcs->GetFixedNpc(who_); }
    static bool HasPortrait(Master::Avatar::Type portrait_);

    static GameItemPtr GiveSoul(Master::Enemy::Type type_);
    /// What the save file holds.
    GameData Saved() const;

    void Enter(int floor_no_);
    /// Every building stands, and everybody has been introduced.
    void CompleteTown();
    /// Puts a new NPC on the cell above the leader.
    static Npc& Summon(Who who_);
    /// Stands the leader below the NPC, which is summoned if need be, and taps the field.
    void Address(Who who_);
    /// Addresses the NPC and answers what is said.
    std::string TalkTo(Who who_);
    /// Presses a control and answers what is said.
    std::string Choose(std::string_view control_, int skip_ = 0);
    bool IsEnabled(std::string_view control_) const { return GetControl(control_).enabled; }
    /// The advert that is on offer will fail.
    static void OccupyAdverts();
};

} // namespace Deepcall::Testing
