#pragma once

#include "creatures/buffs/Buff.hpp"

#include <list>

namespace Deepcall {

/// A creature's status effects, at most one of each type. Every change recomputes a hero's status.
class BuffsForCreature : public Component {
public:
    /// Gives or renews one. Against a higher level of that type nothing happens, and none is answered.
    Buff* Add(Creature& creature_, Buff::Type type_, int level_);
    /// 0 when there is none.
    int GetBuffLevel(Buff::Type type_) const;
    void Remove(Buff::Type type_);
    void IncrementDestCount(Buff::Type type_);

    void Update() override;

private:
    Buff* find(Buff::Type type_);
    void recalcOwner() const;

    std::list<Buff> mBuffs;
    Ref<Creature> mCreature;
};

} // namespace Deepcall
