#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"
#include "masterdata/Point.hpp"

namespace Deepcall {

class Hero;

/// One cell of a staircase. Only the party's leader can take it.
class TileTriggerStair : public Component {
public:
    int pXLoc = 0;
    int pYLoc = 0;

    void OnTriggerEnter(Collider& other_) final;
    void OnTriggerExit(Collider& other_) final;

protected:
    virtual void onLeaderEnter(const Hero& leader_) = 0;
    /// Sounds the steps, changes the map and saves on arrival.
    static void walkTo(int floor_no_, Master::Point cell_);
};

class TileTriggerDownStair final : public TileTriggerStair {
private:
    void onLeaderEnter(const Hero& leader_) override;
    void moveCore() const;
    Master::Point getArrival(int floor_no_) const;
};

class TileTriggerUpStair final : public TileTriggerStair {
private:
    void onLeaderEnter(const Hero& leader_) override;
    Master::Point getArrival(int floor_no_) const;
};

} // namespace Deepcall
