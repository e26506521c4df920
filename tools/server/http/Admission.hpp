#pragma once

#include <cstddef>
#include <list>

namespace Market {

/// Keeps the listener's connections within their bounds: how many are open at once, and how many bytes their
/// unfinished requests hold together. When a bound is passed, someone is cut off: for a new connection the oldest that
/// has had its whole reply, else the oldest still sending; for bytes the oldest of the large requests, so that small
/// ones are the last to go. One between its request and the end of its reply is never cut off.
/// Used on the listener's one thread only.
class Admission {
public:
    struct Limits {
        std::size_t connections;
        std::size_t heldBytes;
    };

    /// A connection as the admission sees it. Leaves on destruction.
    class Member {
    public:
        explicit Member(Admission& admission) : mAdmission(admission) {}
        Member(const Member&) = delete;
        Member& operator=(const Member&) = delete;

        /// Hangs up at once. The member may still be destroyed later, but it no longer counts.
        virtual void Close() = 0;

    protected:
        ~Member() { mAdmission.leave(*this); }

    private:
        friend class Admission;

        /// Outside before it is admitted and once it has left or been cut off; it counts in every other stage.
        enum class Stage { Outside, Sending, Answering, Answered };

        Admission& mAdmission;
        Stage mStage = Stage::Outside;
        std::size_t mHeld = 0;
        /// In `mSending` or `mAnswered`, by its stage.
        std::list<Member*>::iterator mPlace;
    };

    explicit Admission(Limits limits) : mLimits(limits) {}

    /// Makes room by cutting off the oldest member that has had its reply, else the oldest still sending. False when
    /// every open one is being answered.
    bool Admit(Member& member);
    /// The member now holds `bytes` of its request. False when it had to be cut off itself.
    bool Hold(Member& member, std::size_t bytes);
    /// The member's request is complete: it holds nothing and can no longer be cut off.
    void Received(Member& member);
    /// The member's reply has gone out whole: all it waits for is its client to hang up, so it may make room.
    void Answered(Member& member);

    /// What has gone since the last `ForgetGone`: whole members, and bytes of requests, complete or cut off.
    struct Gone {
        std::size_t members = 0;
        std::size_t heldBytes = 0;
    };
    const Gone& Departed() const { return mGone; }
    void ForgetGone() { mGone = {}; }

    std::size_t Open() const { return mOpen; }
    std::size_t HeldBytes() const { return mHeldBytes; }

private:
    Member& heaviest() const;
    void cut(Member& member);
    void leave(Member& member);

    Limits mLimits;
    /// The members still sending their request, and those whose reply is out, oldest first.
    std::list<Member*> mSending;
    std::list<Member*> mAnswered;
    std::size_t mOpen = 0;
    std::size_t mHeldBytes = 0;
    Gone mGone;
};

} // namespace Market
