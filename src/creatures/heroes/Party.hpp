#pragma once

#include "core/Prelude.hpp"
#include "core/state/Records.hpp"
#include "engine/scene/GameObject.hpp"
#include "masterdata/Hero.hpp"

#include <array>

namespace Deepcall {

class Hero;

/// The heroes who travel together, linked in a chain behind their leader. There is no leader while the party is empty:
/// before the save is loaded, and during the fade that follows a defeat.
class Party : public Component {
public:
    // Each of these links a hero at the tail, and answers none when the job's template is missing.
    Hero* Add(Master::Hero::Job job_, int level_);
    Hero* Resume(CreatureStatusPtr base_, CreatureStatusPtr equiped_, CreatureStatusPtr status_,
                 const std::string& equip_csv_);
    Hero* ResumeFromGrave(CreatureStatusPtr base_, const std::string& equip_csv_);
    Hero* ResumeFromEmploy(CreatureStatusPtr base_, const std::string& equip_csv_);
    /// The hero loses its dish and dragon powers. Removing the last one is a defeat.
    void Remove(Hero* hero_);

    Hero* GetLeader() const;
    /// The new leader changes places with the old one.
    void SetLeader(std::int64_t id_);
    /// In chain order, from the leader.
    std::vector<Ref<Hero>> GetHeroList() const;
    /// In the order of joining. It is the live list: loop over a copy where a hero may leave.
    const std::vector<Ref<Hero>>& GetControllers() const { return mControllers; }
    Hero* GetTail() const;
    Hero* GetHeroWithID(std::int64_t id_) const;
    Hero* FindName(std::string_view name_) const;
    Hero* GetNearestHero(float x_, float y_) const;
    bool IsAlive(std::int64_t id_) const;
    /// Whether no hero of the chain is alive.
    bool IsAllDead() const;
    int GetMemberCount() const { return static_cast<int>(mControllers.size()); }
    int GetHeroNum() const { return GetMemberCount(); }

    /// The zero point without a leader.
    Vec2 GetLeaderPosition() const;
    /// The leader's cell.
    Vec2 GetPartyMapPosition() const;
    void SetPartyMapPosition(int x_, int y_);

    /// The wages for one trip.
    std::int64_t CalcTotalEmployGold() const;
    /// False, and nothing is taken, when the gold does not cover them.
    bool PayWages() const;
    void DispatchExp(std::int64_t amount_);

    /// Fades out, and wakes the first hero at home.
    void AllDead();
    /// Fills an empty party: with the first hero from the grave or the tavern, else with whoever died last.
    void RecallSurvivor();

private:
    Hero* enlist(Master::Hero::Job job_, const std::function<void(Hero&)>& set_up_);
    void wakeAtHome();

    std::vector<Ref<Hero>> mControllers;
    std::array<Template, Master::Hero::Count> mPrefabs;
};

} // namespace Deepcall
