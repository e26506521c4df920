/*
 * Replaces the current map with another player's home, in two stages joined by the pending map
 * request. `JumpOtherWorld` stores whose map it is, pauses and covers the screen. `updateVisit`
 * polls for the outcome and either hands over to `buildOtherMap` or explains the failure and jumps
 * home. The reply stays in the request, and `buildOtherMap` reads the items from there.
 */
#include "core/DirectorMain.hpp"

#include "core/Floors.hpp"
#include "core/director/ServerLink.hpp"
#include "core/services/Fader.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/tween/Tweens.hpp"
#include "town/npc/Npcs.hpp"
#include "ui/dialogs/CanvasTalk.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "world/home/Lockdowns.hpp"

namespace Deepcall {
namespace {

constexpr Master::Point VisitorCell{53, 65};
constexpr Master::Point FailedVisitCell{54, 63};
constexpr float TypingDelay = 0.02f;

const char* explainFailure(RequestOutcome outcome_, const APIGetMap& reply_) {
    // Tested before the reply, whose code is read only when the server has answered.
    if (outcome_ == RequestOutcome::Failed)
        return "通信に失敗しました。暫くしてからお試しください";
    return reply_.r == ResultCode::NeedsUpdate ? "アプリケーションのアップデートを行ってください"
                                               : "移動に失敗しました。暫くしてからお試しください";
}

} // namespace

void DirectorMain::JumpOtherWorld(std::int64_t user_id_, std::string user_name_, Master::Avatar::Type user_avatar_) {
    pIsOtherMap = true;
    pOtherMapId = user_id_;
    pOtherMapName = std::move(user_name_);
    pOtherMapAvatar = user_avatar_;
    Pause();
    Tweens::KillAll();
    showOverlays(false);
    // Sent from the callback, so the map is rebuilt only behind a full cover. At 0.08 a frame that
    // takes 13 frames.
    pFader->FadeIn(Fader::CoverSpeed, [this] { mServerLink->pApiGetMap.Send(pOtherMapId); });
}

void DirectorMain::updateVisit() {
    PendingRequest<APIGetMap>& request = mServerLink->pApiGetMap;
    const RequestOutcome outcome = request.TakeOutcome();
    if (outcome == RequestOutcome::None)
        return;
    if (outcome == RequestOutcome::Replied && request.Reply().r == ResultCode::Success)
        return buildOtherMap();

    Resume();
    const auto goHome = [this] { JumpMap(Floors::Home, FailedVisitCell.x, FailedVisitCell.y, false, true); };
    pCanvasTalk->Message(explainFailure(outcome, request.Reply()), "", goHome, TypingDelay);
}

void DirectorMain::buildOtherMap() {
    pCanvasControl->SetViewMode(CanvasControl::ViewMode::OtherMap, 0);
    clearMap();
    loadHomeGround();
    reviveFirstHero();
    pParty->SetPartyMapPosition(VisitorCell.x, VisitorCell.y);
    pNpcs->ReloadFloor();
    pLockdowns->ReloadWith(mServerLink->pApiGetMap.Reply().d.items);
    adjustOrder();

    // The clear image blocks touches until `FadeEnd`, which therefore comes as soon as the map is
    // fully uncovered.
    pFader->FadeOut(Fader::RevealSpeed, [this] {
        Resume();
        pFader->FadeEnd();
        showOverlays(true);
        presentMap(Floors::Home);
    });
}

} // namespace Deepcall
