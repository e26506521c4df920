/*
 * Controls when a market list is fetched and which reply may still change the screen. Each fetch
 * gets a number, and goesOn lets a reply through only if that number is still the latest and the
 * screen is shown. Registration and token renewal pass the same check before the request
 * continues.
 */
#include "online/screens/MarketScreen.hpp"

#include "core/state/GameData.hpp"
#include "ui/kit/Controls.hpp"
#include "ui/kit/Feedback.hpp"

namespace Deepcall {

using namespace MarketMessage;

void MarketScreen::Show() {
    // Must come before Refresh, because fetches and their replies are dropped while the screen is
    // hidden.
    open();
    Refresh();
    Sounds::Play(Sound::UIDone);
}

void MarketScreen::Update() {
    if (IsShown() && !mIsFetching && !mIsTrading && isStale())
        Refresh();
}

void MarketScreen::noteShown() {
    // The reply's own settlements are in its list; another's, made while it was on its way, may not be.
    mShownAt = pLink->IsReplyCurrent() ? std::optional(MarketHolds::Settlements()) : std::nullopt;
}

void MarketScreen::showConnecting(bool shown_) {
    pList->Clear();
    if (pConnectingView)
        pConnectingView->SetActive(shown_);
}

void MarketScreen::closeWith(const char* message_) {
    Tell(message_);
    Hide();
}

Excuses MarketScreen::listExcuses() {
    return {NoConnection, NoServer, {{ResultCode::NeedsUpdate, NeedsUpdate}}};
}

int MarketScreen::beginFetch() {
    mIsFetching = true;
    return ++mLatestFetch;
}

void MarketScreen::endFetch() {
    mIsFetching = false;
    // Raising the number disowns a fetch still on its way: reply 5 no longer matches once the
    // count is 6.
    ++mLatestFetch;
}

bool MarketScreen::goesOn(int fetch_, const char* excuse_) {
    if (fetch_ != mLatestFetch || !IsShown())
        return false;
    if (excuse_)
        closeWith(excuse_);
    return excuse_ == nullptr;
}

void MarketScreen::ensureAccount(int fetch_, const Action& then_) {
    if (!GameData::Instance().pRefreshToken.empty())
        return then_();
    // The action is captured by copy, as the reply comes after this call has returned.
    pLink->Register([=, this](const APIRegist* reply) {
        const Excuses excuses{NoServer, NoConnection, {{ResultCode::NeedsUpdate, NeedsUpdate}}};
        if (goesOn(fetch_, excuses.For(reply)))
            then_();
    });
}

void MarketScreen::renewToken(int fetch_, const Excuses& excuses_, const Action& then_) {
    pLink->RenewToken([=, this](const APIRefresh* reply) {
        if (goesOn(fetch_, excuses_.For(reply)))
            then_();
    });
}

} // namespace Deepcall
