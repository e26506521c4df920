/*
 * Plays the floor banner as one tween sequence: a delay, the line growing while the title fades
 * in, a hold, and a fade of all parts. A new deepest floor is saved along the way. From floor 3 on
 * this happens inside the sequence together with the gem reward, so the saved data and the display
 * change at the same moment; on lower floors it happens at once and pays nothing.
 */
#include "world/floor/FloorInfo.hpp"

#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/services/Sounds.hpp"
#include "core/state/GameData.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "ui/hud/CanvasControl.hpp"

#include <fmt/format.h>

namespace Deepcall {
namespace {

constexpr float DelaySeconds = 1.5f;
constexpr float GrowSeconds = 1;
constexpr float HoldSeconds = 4;
constexpr float FadeSeconds = 1.5f;
constexpr int FirstPayingFloor = 3;
constexpr int FloorsPerGem = 5;

std::string titleOf(int floor_, int entered_from_) {
    // The room has no depth of its own to show, so the title takes the floor it was entered from.
    if (floor_ == Floors::TreasureRoom)
        return fmt::format("地下 {} 階 - 宝物庫", entered_from_);
    return Floors::IsDeep(floor_) ? fmt::format("地下 {} 階 - 魔界", floor_) : fmt::format("地下 {} 階", floor_);
}

void recordDeepest(int floor_, int gems_) {
    GameData& data = GameData::Instance();
    data.pMaxFloor = floor_;
    data.pGems += gems_;
    data.Save();
}

} // namespace

void FloorInfo::Show(int floor_, bool is_new_deepest_, int floor_no_) {
    if (floor_ == Floors::Home)
        return Hide();

    pTextFloor->pText = titleOf(floor_, floor_no_);
    pTextFloor->pColor.a = 0;
    pImageLine->pColor.a = 1;
    // The line grows from width 0. Its alpha is put back to 1 above because the closing fade
    // leaves it at 0.
    pImageLine->Object().SetLocalScale({0, 1});
    // These parts stay hidden unless announceRecord shows them.
    setRecordAlpha(0);

    mSeq = Tweens::Sequence(*this)
               .AppendInterval(DelaySeconds)
               .AppendCallback([this] { Object().SetActive(true); })
               .Append(Tweens::Scale(pImageLine->Object(), 1, GrowSeconds))
               .Join(Tweens::Fade(*pTextFloor, 1, GrowSeconds));

    if (is_new_deepest_ && floor_ >= FirstPayingFloor) {
        // One gem for each started group of five floors: floor 3 gives 2 / 5 + 1 = 1, floor 5 also
        // 1, floor 6 gives 5 / 5 + 1 = 2.
        const int gems = (floor_no_ - 1) / FloorsPerGem + 1;
        pTextUpdateGems->pText = fmt::format("＋{}", gems);
        // Comes 2.5 seconds in, after the delay and the growth.
        mSeq.AppendCallback([this, floor_, gems] { announceRecord(floor_, gems); });
    } else if (is_new_deepest_) {
        recordDeepest(floor_, 0);
    }

    mSeq.AppendInterval(HoldSeconds).Append(Tweens::Fade(*pImageLine, 0, FadeSeconds));
    for (Graphic* part : std::initializer_list<Graphic*>{pTextFloor, pTextUpdateInfo, pTextUpdateGems, pImageGems})
        mSeq.Join(Tweens::Fade(*part, 0, FadeSeconds));
}

void FloorInfo::Hide() {
    // Empties the member as it kills, so no handle to the dead sequence stays behind.
    std::exchange(mSeq, {}).Kill();
    for (ParticleSystem* sparks : pUpdateEffect->Object().GetAllInChildren<ParticleSystem>()) {
        sparks->Stop();
        sparks->Clear();
    }
    Object().SetActive(false);
}

void FloorInfo::announceRecord(int floor_, int gems_) {
    setRecordAlpha(1);
    for (ParticleSystem* sparks : pUpdateEffect->Object().GetAllInChildren<ParticleSystem>())
        sparks->Play();
    // Must come before the redraw, which has to find the new gem count.
    recordDeepest(floor_, gems_);
    DirectorMain::Instance().pCanvasControl->ForceRedrawGems();
    Sounds::Play(Master::Sound::Type::UIGemsGet);
}

void FloorInfo::setRecordAlpha(float alpha_) {
    pTextUpdateInfo->pColor.a = pTextUpdateGems->pColor.a = pImageGems->pColor.a = alpha_;
}

} // namespace Deepcall
