#include "server/http/Admission.hpp"

#include <algorithm>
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
    return true;
}

bool Admission::Hold(Member& member, std::size_t bytes) {
    if (member.mStage != Member::Stage::Sending)
        return false;
    setHeld(member, bytes, true);
    return keepWithinBytes(member);
}

void Admission::Received(Member& member) {
    if (member.mStage != Member::Stage::Sending)
        return;
    mSending.erase(member.mPlace);
    member.mStage = Member::Stage::Answering;
    setHeld(member, 0, false);
}

bool Admission::Replying(Member& member) {
    if (member.mStage != Member::Stage::Answering)
        return false;
    const bool first = !member.mHolding;
    setHeld(member, member.ReplyBytes(), tookSome(member) || first);
    return keepWithinBytes(member);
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

void Admission::setHeld(Member& member, std::size_t bytes, bool movedOn) {
    mHeldBytes = mHeldBytes - member.mHeld + bytes;
    if (bytes < member.mHeld)
        mGone.heldBytes += member.mHeld - bytes;
    member.mHeld = bytes;
    if (member.mHolding && (bytes == 0 || movedOn)) {
        mHolding.erase(member.mHoldingPlace);
        member.mHolding = false;
    }
    if (!member.mHolding && bytes > 0) {
        member.mHoldingPlace = mHolding.insert(mHolding.end(), &member);
        member.mHolding = true;
    }
}

bool Admission::keepWithinBytes(Member& member) {
    if (mHeldBytes <= mLimits.heldBytes)
        return true;
    recountReplies();
    while (mHeldBytes > mLimits.heldBytes && !mHolding.empty()) {
        Member& going = slowest();
        cut(going);
        if (&going == &member)
            return false;
    }
    return true;
}

void Admission::recountReplies() {
    for (auto place = mHolding.begin(); place != mHolding.end();) {
        Member& member = **place++;
        if (member.mStage != Member::Stage::Sending)
            setHeld(member, std::min(member.mHeld, member.ReplyBytes()), tookSome(member));
    }
}

/// The large holder that has gone longest without moving its bytes on, which leaves the one that moved last to
/// finish; else the largest. But an address that holds several large ones goes first, of those the one that holds the
/// most bytes, so that one address's crowd cannot push out another address's transfer.
Admission::Member& Admission::slowest() const {
    const auto isLarge = [](const Member* m) { return m->mHeld >= LargeBytes; };
    struct Share {
        std::size_t bytes = 0;
        int members = 0;
    };
    std::map<Address, Share> shares;
    for (const Member* m : mHolding | std::views::filter(isLarge)) {
        Share& share = shares[m->mAddress];
        share.bytes += m->mHeld;
        ++share.members;
    }
    Member* first = nullptr;
    std::size_t most = 0;
    for (Member* m : mHolding | std::views::filter(isLarge)) {
        const Share& share = shares.at(m->mAddress);
        if (!first || (share.members > 1 && share.bytes > most)) {
            first = m;
            most = share.members > 1 ? share.bytes : 0;
        }
    }
    if (first)
        return *first;
    return **std::ranges::max_element(mHolding, {}, &Member::mHeld);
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
    --mOpen;
    ++mGone.members;
    if (const auto share = mPerAddress.find(member.mAddress); --share->second == 0)
        mPerAddress.erase(share);
}

} // namespace Market
