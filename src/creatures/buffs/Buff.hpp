#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

class Creature;

/// One timed status effect on one creature.
class Buff {
public:
    enum class Type { Poison, Paralyze, Frozen, Cry, Fury, Refrect, Guard, Aegis, SpeedPot, PowerPot, HotPot, ColdPot };
    static constexpr int TypeCount = 12;
    static constexpr int MaxLevel = 4;

    Buff(Creature& creature_, Type type_, int level_);

    Type pType;
    int pLevel = 0;

    /// Starts its time over. The count of uses and the phase of its damage go on.
    void OverWrite(Creature& creature_, int level_);
    /// Answers whether it lives on.
    bool Update();
    /// Counts a use: the third ends a `Refrect`.
    void IncrementDestCount();
    /// Takes its visual effect away.
    void Destruct();

    float GetTimeLeft() const { return mTimer; }

private:
    void hurt();

    Ref<Creature> mCreature;
    float mTimer = 0;
    float mTimerDamage = 0;
    Ref<GameObject> mEffect;
    int mDestCounter = 0;
};

} // namespace Deepcall
