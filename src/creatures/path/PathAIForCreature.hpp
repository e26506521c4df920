#pragma once

#include "core/Prelude.hpp"
#include "creatures/path/Ports.hpp"
#include "engine/path/PathMover.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

class Creature;
namespace AppUtility {
struct Gizmo;
}

/// Walks its creature over the path grid, to a point or to a port: one of the four places beside another creature.
class PathAIForCreature : public PathMover {
public:
    /// The length of no path.
    static constexpr float NoPathLength = 999;

    /// The world units a second that `SetSpeed(1)` stands for.
    float pSpeedUnit = 1;

    void InitComponent();

    void SetSpeed(float speed_) { pSpeed = speed_ * pSpeedUnit; }
    void SetTargetPosition(Vec2 pos_);
    /// Goes to within `dist_` of the target. In follow mode it trails it, and keeps to the side that it has.
    void SetTargetPort(Creature* target_, float dist_, bool followMode_);
    /// Aims anew, sets out again if the port has moved away, and answers the facing to take. It moves nothing.
    Defines::Direction UpdateLogic();

    bool IsCompleted() const { return mCompleted; }
    Vec2 GetPortPosition() const { return mPort->Position(); }
    float GetPathLength() const { return HasPath() ? PathLength() : NoPathLength; }
    /// For debugging: the four ports, the chosen one in red.
    std::vector<AppUtility::Gizmo> DrawGizmo() const;

    void Update() override;
    void OnDestroy() override;

private:
    void OnTargetReached() override;

    bool aim(Creature* target_, float dist_, bool followMode_);
    void setOut();
    void complete();
    bool isWithinReach() const;
    void calcTargetPort();
    void choosePort();
    void takeSide(Defines::Direction side_);

    Ref<Creature> mCreature;
    Ref<GameObject> mPort;
    Defines::Direction mDirection = Defines::Direction::Down;
    Defines::Direction mConnDir = Defines::Direction::None; ///< The side of the target chosen last.
    bool mCompleted = true;
    Ref<Creature> mTargetCreature;
    float mTargetDist = 0;
    Vec2 mTargetPosition{};
    Ports mPorts;
    bool mFollowMode = false;
};

} // namespace Deepcall
