#include "server/http/Admission.hpp"

#include <algorithm>

namespace Market {
namespace {

/// Every request of the game but a home upload stays far below this.
constexpr std::size_t LargeRequestBytes = 64 << 10;

} // namespace

bool Admission::Admit(Member& member) {
    while (mOpen >= mLimits.connections) {
        if (mSending.empty())
            return false;
        cut(*mSending.front());
    }
    ++mOpen;
    member.mCounted = true;
    member.mSending = true;
    member.mPlace = mSending.insert(mSending.end(), &member);
    return true;
}

bool Admission::Hold(Member& member, std::size_t bytes) {
    if (!member.mSending)
        return false;
    mHeldBytes = mHeldBytes - member.mHeld + bytes;
    member.mHeld = bytes;
    while (mHeldBytes > mLimits.heldBytes) {
        Member& going = heaviest();
        cut(going);
        if (&going == &member)
            return false;
    }
    return true;
}

/// The oldest large request, which leaves the one that arrived last to finish; else the largest.
Admission::Member& Admission::heaviest() const {
    const auto large = std::ranges::find_if(mSending, [](const Member* m) { return m->mHeld >= LargeRequestBytes; });
    if (large != mSending.end())
        return **large;
    return **std::ranges::max_element(mSending, {}, &Member::mHeld);
}

void Admission::Received(Member& member) {
    if (!member.mSending)
        return;
    mSending.erase(member.mPlace);
    member.mSending = false;
    mHeldBytes -= member.mHeld;
    mGone.heldBytes += std::exchange(member.mHeld, 0);
}

void Admission::cut(Member& member) {
    leave(member);
    member.Close();
}

void Admission::leave(Member& member) {
    Received(member);
    if (std::exchange(member.mCounted, false)) {
        --mOpen;
        ++mGone.members;
    }
}

} // namespace Market
