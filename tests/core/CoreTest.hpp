#pragma once

#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/base/Random.hpp"
#include "masterdata/Master.hpp"
#include "support/GameTest.hpp"

namespace Deepcall::Testing {

class CoreTest : public GameTest {
protected:
    static GameContainerPtr Bag() { return Data().GetBagContainers().front(); }

    /// To where the stairs from above arrive on a fixed floor.
    void GoTo(int floor_no_) {
        JumpTo(floor_no_, Master::TransPoint[floor_no_].x, Master::TransPoint[floor_no_].y);
        Settle();
    }
};

} // namespace Deepcall::Testing
