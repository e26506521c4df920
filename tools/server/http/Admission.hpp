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
/// slowest (see `slowest`), so that a client that takes its reply as it comes, or a request still arriving, outlasts
/// slower ones. Used on the listener's one thread only.
class Admission {
public:
    using Clock = std::chrono::steady_clock;
    using Now = Clock::time_point (*)();

    /// What a connection's rate is measured over: what it has moved on (of its request while that arrives, else of
    /// its reply as its client takes it) since a look at least a window and at most two ago. In its first window, a
    /// stage (its request arriving, waiting for its turn, or its reply going out) counts what it has moved on since
    /// the stage began plus `NewcomerRate` for the part of the window before that: it begins at that rate and comes to
    /// its own pace over its first window, so that it is neither cut before it could show its pace nor spared after.
    /// A reply counts no faster than `NewcomerRate` in its first window: what its client takes first fills the
    /// client's buffers and shows no pace.
    static constexpr Clock::duration RateWindow = std::chrono::seconds(1);
    /// In bytes a second: above the 200 KiB/s of a client that takes 4 KiB every 20 ms, below the 250 KB/s of the
    /// slowest visit that the server carries beside such clients.
    static constexpr double NewcomerRate = 224 << 10;
    /// Rates at least this fast, in bytes a second, count as equally fast; and so do rates closer than `SameRate`.
    static constexpr double FastEnough = 512 << 10;
    static constexpr double SameRate = 8 << 10;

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
        /// A count that grows by what its client takes of what is sent to it; only its growth counts.
        virtual std::size_t ReplyTaken() const = 0;
        /// What of its request has arrived so far.
        virtual std::size_t RequestArrived() const = 0;
        /// Of what it holds, what it keeps for its own sake, however its bytes move on: its TLS state. It counts among
        /// the held bytes, but makes no member large.
        virtual std::size_t StateBytes() const { return 0; }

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
        /// The most of `ReplyTaken` seen.
        std::size_t mTaken = 0;
        /// What it had moved on of its stage (of its request while sending, else of its reply) at a look: at the
        /// latest look at least a window old, or at its stage's start; and at the look that began the current window.
        struct Sample {
            Clock::time_point at;
            std::size_t moved = 0;
        };
        Sample mSince;
        Sample mMark;
        /// When it last moved bytes on, or began its stage.
        Clock::time_point mMovedAt;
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
    /// Sets what the member holds, and when it moved its bytes on, if it has.
    void setHeld(Member& member, std::size_t bytes, bool movedOn);
    /// Its stage begins: it has moved nothing of it, a moment ago.
    void begin(Member& member, Clock::time_point now);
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
    double rate(const Member& member, Clock::time_point now) const;
    /// Of the members that hold 64 KiB or more beside their state (every request and reply of the game but a home's
    /// upload or visit holds less), and of those whose state has stood for a whole window in its stage (a handshake
    /// left half done, a request that stopped before its first bytes), the one that moves its bytes on the slowest
    /// over the window. If an address holds several such
    /// members, only those of such addresses are looked at, so that one address's crowd cannot push out another
    /// address's transfer. Of those as slow, one whose rate is measured over a whole window goes before one still in
    /// its first, whose pace is in part presumed, so that a fast newcomer is not taken for as slow as readers near that
    /// pace; then, below `FastEnough`, the one that holds more by over 64 KiB, as it would keep more for longer; else
    /// the one that has gone longest without moving its bytes on (or since its stage began), so that one that has
    /// stopped goes before one that still moves. When there is none such, the slowest of all, so that a crowd of
    /// small ones that stand still goes before a newcomer.
    Member& slowest(Clock::time_point now) const;
    void cut(Member& member);
    void leave(Member& member);

    Limits mLimits;
    Now mNow;
    /// The members still sending their request, and those whose reply is out, oldest first.
    std::list<Member*> mSending;
    std::list<Member*> mAnswered;
    /// The members that hold bytes.
    std::list<Member*> mHolding;
    std::map<Address, std::size_t> mPerAddress;
    std::size_t mOpen = 0;
    std::size_t mHeldBytes = 0;
    Gone mGone;
};

} // namespace Market
