#include "core/DirectorMain.hpp"

#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/base/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/RectTransform.hpp"
#include "town/npc/Npc.hpp"
#include "town/npc/Npcs.hpp"
#include "world/home/Lockdowns.hpp"
#include "world/home/SortTarget.hpp"
#include "world/map/MapLoader.hpp"
#include "world/objects/FieldTrees.hpp"

#include <utility>

namespace Deepcall {
namespace {

constexpr float ReturnToLeaderSeconds = 0.2f;
/// In cells: the rim of the outermost tiles, and room for a shake.
constexpr float HomeMargin = 0.5f;

/// Below ground the dark hides what lies beyond the map. At home the view has to stop short of it.
Vec2 keepOverHome(Vec2 center_, const MapLoader& map_) {
    if (!map_.IsHome())
        return center_;
    const Vec2 size(map_.GetMapXnum(), map_.GetMapYnum());
    const Vec2 reach = Vec2(Screen::Width, Screen::Height) / (2.0f * Screen::PixelsPerUnit) + HomeMargin;
    return {std::clamp(center_.x, reach.x, size.x - reach.x), std::clamp(center_.y, reach.y, size.y - reach.y)};
}

} // namespace

// Late, so that the camera shows where the leader is now and not where it was a frame ago. The camera moves within
// its holder, which is what a screen shake displaces.
void DirectorMain::LateUpdate() {
    if (mCameraMove.IsPlaying() || std::exchange(mCameraMoveEnded, false))
        return;
    const Vec2 target = getCameraTarget();
    // With nobody left to follow, the view fades out where the last hero fell.
    if (target == Vec2{})
        return;
    pCamera->Object().SetLocalPosition(keepOverHome(target + getCameraOffset(*pLookPosition), *pMapLoader));
    pLightMain->Object().SetPosition(target);
}

Vec2 DirectorMain::getCameraTarget() const {
    if (mVerusituLook) {
        if (const auto verusitu = pNpcs->GetFixedNpc(Master::Npc::Type::Verusitu))
            return verusitu->Object().Position();
    }
    return mCameraLookup != Vec2{} ? mCameraLookup : pParty->GetLeaderPosition();
}

Vec2 DirectorMain::getCameraOffset(const RectTransform& top_band_) const {
    return {0, (top_band_.Height() - pGraySheetBottom->Height()) / 2 / Screen::PixelsPerUnit};
}

void DirectorMain::CameraLookup(Vec2 vec_, float duration_) {
    if (vec_ == mCameraLookup)
        return;
    mCameraLookup = vec_;
    if (vec_ == Vec2{}) {
        vec_ = pParty->GetLeaderPosition();
        duration_ = ReturnToLeaderSeconds;
    }
    mCameraMove.Kill();
    const Vec2 center = keepOverHome(vec_ + getCameraOffset(*pGraySheetTop), *pMapLoader);
    mCameraMove = Tweens::Sequence(*this)
                      .Append(Tweens::LocalMove(pCamera->Object(), center, duration_))
                      .Join(Tweens::Move(pLightMain->Object(), vec_, duration_))
                      .OnComplete([this] { mCameraMoveEnded = true; });
}

Vec2 DirectorMain::ReverseYPos(Vec2 pos_) const {
    return {pos_.x, static_cast<float>(pMapLoader->GetMapYnum()) - pos_.y - 1};
}

Vec2 DirectorMain::GetScreenTopLeft() const {
    return pCamera->ScreenToWorld({0, Screen::Height});
}

Vec2 DirectorMain::GetScreenBottomRight() const {
    return pCamera->ScreenToWorld({Screen::Width, 0});
}

void DirectorMain::adjustOrder() {
    std::vector<SortTarget*> backToFront(pLockdowns->pSortTargets.begin(), pLockdowns->pSortTargets.end());
    for (const Ref<FieldTree>& tree : pFieldTrees->GetList())
        backToFront.push_back(tree->Object().Get<SortTarget>());
    for (const Ref<Npc>& npc : pNpcs->GetList())
        backToFront.push_back(npc->Object().Get<SortTarget>());
    for (const auto& hero : pParty->GetHeroList())
        backToFront.push_back(hero->Object().Get<SortTarget>());
    std::erase(backToFront, nullptr);
    // Stable, so that a hero is drawn over whatever stands level with it.
    std::ranges::stable_sort(backToFront, std::greater{},
                             [](SortTarget* target) { return target->Object().Position().y; });
    int order = 0;
    for (SortTarget* target : backToFront)
        target->SetOrder(++order);
}

} // namespace Deepcall
