#include "server/http/Admission.hpp"

#include <algorithm>
#include <utility>

namespace Market {
namespace {

/// Every request of the game but a home upload stays far below this.
constexpr std::size_t LargeRequestBytes = 64 << 10;

} // namespace

bool Admission::Admit(Member& member) {
    while (mOpen >= mLimits.connections) {
        if (!mAnswered.empty())
            cut(*mAnswered.front());
        else if (!mSending.empty())
            cut(*mSending.front());
        else
            return false;
    }
    ++mOpen;
    member.mStage = Member::Stage::Sending;
    member.mPlace = mSending.insert(mSending.end(), &member);
    return true;
}

bool Admission::Hold(Member& member, std::size_t bytes) {
    if (member.mStage != Member::Stage::Sending)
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
    if (member.mStage != Member::Stage::Sending)
        return;
    mSending.erase(member.mPlace);
    member.mStage = Member::Stage::Answering;
    mHeldBytes -= member.mHeld;
    mGone.heldBytes += std::exchange(member.mHeld, 0);
}

void Admission::Answered(Member& member) {
    if (member.mStage != Member::Stage::Answering)
        return;
    member.mStage = Member::Stage::Answered;
    member.mPlace = mAnswered.insert(mAnswered.end(), &member);
}

void Admission::cut(Member& member) {
    leave(member);
    member.Close();
}

void Admission::leave(Member& member) {
    Received(member);
    if (member.mStage == Member::Stage::Answered)
        mAnswered.erase(member.mPlace);
    if (std::exchange(member.mStage, Member::Stage::Outside) != Member::Stage::Outside) {
        --mOpen;
        ++mGone.members;
    }
}

} // namespace Market
