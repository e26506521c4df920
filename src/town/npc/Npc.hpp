#pragma once

#include "creatures/Creature.hpp"
#include "masterdata/Npc.hpp"
#include "world/map/PosDir.hpp"

namespace Deepcall {

/// A townsperson, or a thing that is talked to like one. Its talk area and counter side are fixed when it is created.
class Npc : public Creature {
public:
    using Type = Master::Npc::Type;

    /// Takes the standing pose when it starts.
    bool pPlayOnAwake = true;

    /// Where the story puts that kind on the current map; the cell (0, 0) when it is elsewhere.
    static PosDir GetLoadPosDir(Type type_);

    void Init(std::int64_t id_, Type type_, int level_);
    Type GetType() const { return Type{pStatus->pType}; }
    bool IsSleeping() const { return mIsSleeping; }

    /// The sprite, and one cell more across the counter. A sleeper keeps its area.
    Rect GetHitArea() const;
    bool CheckHit(Vec2 pos_) const { return GetHitArea().Contains(pos_); }
    /// Starts the conversation of its kind.
    void Talk();

    void Start() override;
    void Update() override;

private:
    void calcCounterDir();
    void toSleep(bool to_sleep_);

    float mSpriteWidth = 0;
    float mSpriteHeight = 0;
    Direction mCounterDir = Direction::None;
    bool mIsSleeping = false;
    bool mBoolParam1 = false; ///< A switch has been thrown.
};

} // namespace Deepcall
