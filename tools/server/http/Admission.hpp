#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>

namespace Market {

/// Keeps the listener's connections within their bounds: how many are open at once, how many of them come from one
/// address, and how many bytes their requests and replies hold together. When a bound is passed, someone is cut off:
/// for a new connection the oldest that has had its whole reply, else the oldest still sending, but never one of
/// another address for a newcomer whose own address has had its share; for bytes the one that moves its bytes on the
/// slowest over the last `RateWindow` (its client taking its reply, or its request arriving), first of an address that
/// holds several, so that a client that takes its reply as it comes, or a request still arriving, outlasts slower ones.
/// Used on the listener's one thread only.
class Admission {
public:
    using Clock = std::chrono::steady_clock;
    using Now = Clock::time_point (*)();

    /// What a connection's rate is measured over. One younger than that counts as what it has moved on over a whole
    /// window, but at least as fast as the slowest that has had its window and still moves (else as `NewcomerRate`):
    /// so that it is not cut before it could show its pace, but it is once it has shown it, a window at the latest.
    static constexpr Clock::duration RateWindow = std::chrono::seconds(1);
    /// In bytes a second.
    static constexpr double NewcomerRate = 256 << 10;
    /// Connections at least this fast, in bytes a second, count as equally fast.
    static constexpr double FastEnough = 512 << 10;

    struct Limits {
        std::size_t connections;
        std::size_t connectionsPerAddress;
        std::size_t heldBytes;
    };

    /// Where a connection comes from: an IPv4 address as an IPv4-mapped IPv6 one, and of IPv6 only the network, the
    /// first 64 bits, which one subscriber usually has whole.
    using Address = std::array<std::uint8_t, 16>;

    /// A connection as the admission sees it. Leaves on destruction.
    class Member {
    public:
        explicit Member(Admission& admission) : mAdmission(admission) {}
        Member(const Member&) = delete;
        Member& operator=(const Member&) = delete;

        /// Hangs up at once. The member may still be destroyed later, but it no longer counts.
        virtual void Close() = 0;
        /// What of its reply has not reached its client yet: in its own buffers and in its socket's queue.
        virtual std::size_t ReplyBytes() const = 0;
        /// What of its reply its client has taken so far.
        virtual std::size_t ReplyTaken() const = 0;
        /// What of its request has arrived so far.
        virtual std::size_t RequestArrived() const = 0;

    protected:
        ~Member() { mAdmission.leave(*this); }

    private:
        friend class Admission;

        /// Outside before it is admitted and once it has left or been cut off; it counts in every other stage.
        enum class Stage { Outside, Sending, Answering, Answered };

        Admission& mAdmission;
        Stage mStage = Stage::Outside;
        Address mAddress{};
        /// Of its request while it is sending, of its reply afterwards.
        std::size_t mHeld = 0;
        /// The most of its reply that its client was seen to have taken.
        std::size_t mTaken = 0;
        /// What it had moved on (of its request while sending, else of its reply) when it was looked at: at the latest
        /// look that is at least a window old, or at its stage's start; and at the look that began the current window.
        struct Sample {
            Clock::time_point at;
            std::size_t moved = 0;
        };
        Sample mSince;
        Sample mMark;
        bool mReplying = false;
        /// In `mSending` or `mAnswered`, by its stage.
        std::list<Member*>::iterator mPlace;
        /// In `mHolding`, while it holds bytes.
        std::list<Member*>::iterator mHoldingPlace;
        bool mHolding = false;
    };

    explicit Admission(Limits limits, Now now = &Clock::now) : mLimits(limits), mNow(now) {}

    /// Refuses a member from an address that has its share of connections open. Else makes room by cutting off the
    /// oldest member that has had its reply, else the oldest still sending; false when every open one is being
    /// answered.
    bool Admit(Member& member, const Address& address);
    /// The member now holds `bytes` of its request. False when it had to be cut off itself.
    bool Hold(Member& member, std::size_t bytes);
    /// The member's request is complete, and waits for its turn to be answered holding `bytes`, which may have it cut
    /// off; its reply's bytes do so from the first `Replying` on.
    void Received(Member& member, std::size_t bytes);
    /// The member's reply is made, or some of it has gone out: it now holds its `ReplyBytes`. False when it had to be
    /// cut off itself.
    bool Replying(Member& member);
    /// The member's reply has gone out whole: all it waits for is its client to hang up, so it may make room.
    void Answered(Member& member);

    /// What has gone since the last `ForgetGone`: whole members, and bytes of requests and replies.
    struct Gone {
        std::size_t members = 0;
        std::size_t heldBytes = 0;
    };
    const Gone& Departed() const { return mGone; }
    void ForgetGone() { mGone = {}; }

    std::size_t Open() const { return mOpen; }
    std::size_t HeldBytes() const { return mHeldBytes; }

private:
    /// Sets what the member holds; one that has moved bytes on goes to the back.
    void setHeld(Member& member, std::size_t bytes, bool movedOn);
    /// Whether the member's client has taken some of its reply since the last look.
    bool tookSome(Member& member);
    /// Cuts off members until the bytes are within their bound. False when `member` was cut off itself.
    bool keepWithinBytes(Member& member, Clock::time_point now);
    /// Reads again what the replies still hold, which only shrinks between two writes, as their clients take them, and
    /// looks at what every holder has moved on.
    void recountReplies(Clock::time_point now);
    /// Of what it has moved on, marking a new window when the current one is over.
    void look(Member& member, Clock::time_point now);
    std::size_t moved(const Member& member) const;
    /// In bytes a second.
    double rate(const Member& member, Clock::time_point now, double newcomerRate) const;
    Member& slowest(Clock::time_point now) const;
    void cut(Member& member);
    void leave(Member& member);

    Limits mLimits;
    Now mNow;
    /// The members still sending their request, and those whose reply is out, oldest first.
    std::list<Member*> mSending;
    std::list<Member*> mAnswered;
    /// The members that hold bytes, the one that has gone longest without moving them on first, which goes first of
    /// those as slow as it.
    std::list<Member*> mHolding;
    std::map<Address, std::size_t> mPerAddress;
    std::size_t mOpen = 0;
    std::size_t mHeldBytes = 0;
    Gone mGone;
};

} // namespace Market
