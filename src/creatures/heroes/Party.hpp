#pragma once

#include "core/Prelude.hpp"
#include "core/state/Records.hpp"
#include "engine/scene/GameObject.hpp"
#include "masterdata/Hero.hpp"

namespace Deepcall {

class Hero;

/// The heroes who travel together.
class Party : public Component {
public:
    Hero* Add(Master::Hero::Job job_, int level_);
    Hero* Resume(CreatureStatusPtr base_, CreatureStatusPtr equiped_, CreatureStatusPtr status_,
                 const std::string& equip_csv_);
    Hero* ResumeFromGrave(CreatureStatusPtr base_, const std::string& equip_csv_);
    Hero* ResumeFromEmploy(CreatureStatusPtr base_, const std::string& equip_csv_);
    void Remove(Hero* hero_);

    Hero* GetLeader() const;
    void SetLeader(std::int64_t id_);
    /// In chain order, from the leader.
    std::vector<Ref<Hero>> GetHeroList() const;
    /// In the order of joining.
    const std::vector<Ref<Hero>>& GetControllers() const;
    Hero* GetHeroWithID(std::int64_t id_) const;
    Hero* FindName(std::string_view name_) const;
    bool IsAlive(std::int64_t id_) const;
    int GetMemberCount() const;
    int GetHeroNum() const;

    Vec2 GetLeaderPosition() const;
    Vec2 GetPartyMapPosition() const;
    void SetPartyMapPosition(int x_, int y_);
};

} // namespace Deepcall
