#pragma once

#include "world/floor/Gate.hpp"

namespace Deepcall {

/// The gate to the deep floors, with a flickering void behind its doors.
class CaosGate : public Gate {
public:
    static constexpr Doors DoorLayout{1, 2, 0};

    Ref<SpriteRenderer> pCenterImage;
    const Sprite* pCenterImage1 = nullptr;
    const Sprite* pCenterImage2 = nullptr;
    const Sprite* pCenterImage3 = nullptr;

    CaosGate() : Gate(DoorLayout) {}

    void Update() override;

private:
    float mTimer = 0;
    std::int64_t mCenterCnt = 0;
};

} // namespace Deepcall
