#include "online/MarketLink.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"

namespace Deepcall {

void MarketLink::Register(OnReply<APIRegist> on_reply_) {
    mAwaitingAccount.push_back(std::move(on_reply_));
    if (mAwaitingAccount.size() > 1)
        return;

    const auto keepAccount = [this](const APIRegist* reply) {
        if (reply && reply->r == ResultCode::Success) {
            GameData& data = GameData::Instance();
            data.pAccessToken = reply->d.at;
            data.pRefreshToken = reply->d.rt;
            data.Save();
        }
        for (const OnReply<APIRegist>& waiting : std::exchange(mAwaitingAccount, {}))
            waiting(reply);
    };
    const Hero* leader = DirectorMain::Instance().pParty->GetLeader();
    Send<APIRegist>(keepAccount, leader ? leader->pStatus->pName : "");
}

void MarketLink::Update() {
    // A reply may send the next request, which joins the list behind it.
    for (auto pending = mPending.begin(); pending != mPending.end();)
        pending = (*pending)() ? mPending.erase(pending) : std::next(pending);
}

} // namespace Deepcall
