#include "server/http/Admission.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>
#include <utility>

namespace Market {
namespace {

/// Every request and reply of the game but a home upload or visit stays far below this.
constexpr std::size_t LargeBytes = 64 << 10;

} // namespace

bool Admission::Admit(Member& member, const Address& address) {
    if (const auto share = mPerAddress.find(address);
        share != mPerAddress.end() && share->second >= mLimits.connectionsPerAddress)
        return false;
    while (mOpen >= mLimits.connections) {
        if (!mAnswered.empty())
            cut(*mAnswered.front());
        else if (!mSending.empty())
            cut(*mSending.front());
        else
            return false;
    }
    ++mOpen;
    ++mPerAddress[address];
    member.mAddress = address;
    member.mStage = Member::Stage::Sending;
    member.mPlace = mSending.insert(mSending.end(), &member);
    begin(member, mNow());
    return true;
}

bool Admission::Hold(Member& member, std::size_t bytes) {
    if (member.mStage != Member::Stage::Sending)
        return false;
    const auto now = mNow();
    setHeld(member, bytes, true);
    look(member, now);
    return keepWithinBytes(member, now);
}

void Admission::Received(Member& member, std::size_t bytes) {
    if (member.mStage != Member::Stage::Sending)
        return;
    mSending.erase(member.mPlace);
    member.mStage = Member::Stage::Answering;
    // While it waits, nothing of it moves, through no fault of its client's; so it begins anew.
    begin(member, mNow());
    setHeld(member, bytes, false);
}

bool Admission::Replying(Member& member) {
    if (member.mStage != Member::Stage::Answering)
        return false;
    const auto now = mNow();
    if (!member.mReplying) {
        member.mReplying = true;
        member.mTaken = member.ReplyTaken();
        begin(member, now);
    }
    setHeld(member, member.ReplyBytes(), tookSome(member));
    look(member, now);
    return keepWithinBytes(member, now);
}

bool Admission::tookSome(Member& member) {
    const std::size_t taken = member.ReplyTaken();
    if (taken <= member.mTaken)
        return false;
    member.mTaken = taken;
    return true;
}

void Admission::Answered(Member& member) {
    if (member.mStage != Member::Stage::Answering)
        return;
    member.mStage = Member::Stage::Answered;
    member.mPlace = mAnswered.insert(mAnswered.end(), &member);
}

void Admission::begin(Member& member, Clock::time_point now) {
    member.mSince = member.mMark = {now, moved(member)};
    member.mMovedAt = now;
}

void Admission::setHeld(Member& member, std::size_t bytes, bool movedOn) {
    mHeldBytes = mHeldBytes - member.mHeld + bytes;
    if (bytes < member.mHeld)
        mGone.heldBytes += member.mHeld - bytes;
    member.mHeld = bytes;
    if (movedOn)
        member.mMovedAt = mNow();
    if (member.mHolding && bytes == 0) {
        mHolding.erase(member.mHoldingPlace);
        member.mHolding = false;
    }
    if (!member.mHolding && bytes > 0) {
        member.mHoldingPlace = mHolding.insert(mHolding.end(), &member);
        member.mHolding = true;
    }
}

bool Admission::keepWithinBytes(Member& member, Clock::time_point now) {
    if (mHeldBytes <= mLimits.heldBytes)
        return true;
    recountReplies(now);
    while (mHeldBytes > mLimits.heldBytes && !mHolding.empty()) {
        Member& going = slowest(now);
        cut(going);
        if (&going == &member)
            return false;
    }
    return true;
}

void Admission::recountReplies(Clock::time_point now) {
    for (auto place = mHolding.begin(); place != mHolding.end();) {
        Member& member = **place++;
        if (member.mReplying)
            setHeld(member, std::min(member.mHeld, member.ReplyBytes()), tookSome(member));
        look(member, now);
    }
}

std::size_t Admission::moved(const Member& member) const {
    if (member.mStage == Member::Stage::Sending)
        return member.RequestArrived();
    return member.mReplying ? member.mTaken : 0;
}

void Admission::look(Member& member, Clock::time_point now) {
    if (now - member.mMark.at >= RateWindow) {
        member.mSince = member.mMark;
        member.mMark = {now, moved(member)};
    }
}

double Admission::rate(const Member& member, Clock::time_point now) const {
    using Seconds = std::chrono::duration<double>;
    const double span = Seconds(now - member.mSince.at).count();
    const double window = Seconds(RateWindow).count();
    const auto movedOn = static_cast<double>(moved(member) - member.mSince.moved);
    if (span >= window)
        return movedOn / span;
    const double newcomer = (movedOn + NewcomerRate * (window - span)) / window;
    return member.mReplying ? std::min(newcomer, NewcomerRate) : newcomer;
}

Admission::Member& Admission::slowest(Clock::time_point now) const {
    // Whether its rate is its own over a whole window, not in part the pace presumed of a newcomer.
    const auto measured = [now](const Member& m) { return now - m.mSince.at >= RateWindow; };
    const auto isLarge = [&measured](const Member* m) {
        const std::size_t state = std::min(m->mHeld, m->StateBytes());
        return m->mHeld - state >= LargeBytes || (state > 0 && measured(*m));
    };
    std::map<Address, int> shares;
    for (const Member* m : mHolding | std::views::filter(isLarge))
        ++shares[m->mAddress];
    const bool anyCrowd = std::ranges::any_of(shares, [](const auto& share) { return share.second > 1; });
    // Whether `m` goes before `first`, whose rate is `firstRate`, at rate `r`.
    const auto before = [&measured](const Member& m, double r, const Member& first, double firstRate) {
        if (std::abs(r - firstRate) > SameRate)
            return r < firstRate;
        if (measured(m) != measured(first))
            return measured(m);
        const auto more = static_cast<std::ptrdiff_t>(m.mHeld) - static_cast<std::ptrdiff_t>(first.mHeld);
        if (r < FastEnough && std::abs(more) > static_cast<std::ptrdiff_t>(LargeBytes))
            return more > 0;
        return m.mMovedAt != first.mMovedAt ? m.mMovedAt < first.mMovedAt : more > 0;
    };
    Member* first = nullptr;
    double firstRate = 0;
    for (Member* m : mHolding | std::views::filter(isLarge)) {
        if (anyCrowd && shares.at(m->mAddress) < 2)
            continue;
        if (const double r = std::min(rate(*m, now), FastEnough); !first || before(*m, r, *first, firstRate)) {
            first = m;
            firstRate = r;
        }
    }
    if (first)
        return *first;
    for (Member* m : mHolding)
        if (const double r = std::min(rate(*m, now), FastEnough); !first || before(*m, r, *first, firstRate)) {
            first = m;
            firstRate = r;
        }
    return *first;
}

void Admission::cut(Member& member) {
    leave(member);
    member.Close();
}

void Admission::leave(Member& member) {
    if (member.mStage == Member::Stage::Outside)
        return;
    if (member.mStage == Member::Stage::Sending || member.mStage == Member::Stage::Answered)
        (member.mStage == Member::Stage::Sending ? mSending : mAnswered).erase(member.mPlace);
    setHeld(member, 0, false);
    member.mStage = Member::Stage::Outside;
    member.mReplying = false;
    --mOpen;
    ++mGone.members;
    if (const auto share = mPerAddress.find(member.mAddress); --share->second == 0)
        mPerAddress.erase(share);
}

} // namespace Market
