/*
 * Uploads the profile at intervals and renews the access token when the server calls it expired.
 * Replies are taken before the timer is checked, so a renewed token leads to a new upload after
 * RetryDelay and not after the full interval.
 */
#include "core/director/ServerLink.hpp"

#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "engine/scene/Time.hpp"

namespace Deepcall {
namespace {

constexpr float UploadInterval = 1200;
constexpr float RetryDelay = 1;

template <class API>
bool wasAnswered(PendingRequest<API>& request_, std::string_view code_) {
    return request_.TakeOutcome() == RequestOutcome::Replied && request_.Reply().r == code_;
}

} // namespace

void ServerLink::updateUserProp() {
    takeReplies();
    if (mLastUpdatePropTime > 0)
        mLastUpdatePropTime -= Time::Delta();

    const GameData& data = GameData::Instance();
    // The timer waits at zero in the dungeon, so an overdue upload goes out once the party is
    // home.
    if (mLastUpdatePropTime <= 0 && !data.pRefreshToken.empty() && data.pFloor == Floors::Home) {
        mLastUpdatePropTime = UploadInterval;
        mApiUpdateProp.Send();
    }
}

void ServerLink::takeReplies() {
    if (wasAnswered(mApiRefresh, ResultCode::Success) && !mApiRefresh.Reply().d.at.empty()) {
        GameData::Instance().pAccessToken = mApiRefresh.Reply().d.at;
        GameData::Instance().Save();
        mLastUpdatePropTime = RetryDelay;
    }
    if (wasAnswered(mApiUpdateProp, ResultCode::TokenExpired))
        mApiRefresh.Send();
}

} // namespace Deepcall
