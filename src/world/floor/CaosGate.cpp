/*
 * Steps the centre sprite through images 1, 2, 3, 2 in a loop; the counter rises before use, so
 * image 2 comes first.
 */
#include "world/floor/CaosGate.hpp"

#include "engine/scene/Time.hpp"

namespace Deepcall {
namespace {

constexpr float SecondsPerImage = 0.2f;

} // namespace

void CaosGate::Update() {
    mTimer += Time::Delta();
    if (mTimer <= SecondsPerImage)
        return;
    mTimer = 0;
    const Sprite* const cycle[]{pCenterImage1, pCenterImage2, pCenterImage3, pCenterImage2};
    pCenterImage->pSprite = cycle[++mCenterCnt % std::ssize(cycle)];
}

} // namespace Deepcall
