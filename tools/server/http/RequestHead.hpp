#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Market {

/// Reads a request's head as it arrives and keeps of it only what the market uses: whether it is a GET, and its
/// target. Its fields are counted and let go; past a small bound on them, as web servers have, it is refused.
class RequestHead {
public:
    /// A header has at most this many fields, and at most this many bytes after its request line, the blank line that
    /// ends it included. The game sends two short ones.
    static constexpr std::size_t MaxFields = 100;
    static constexpr std::size_t MaxFieldBytes = 8 << 10;

    enum class State {
        /// Not complete yet.
        Reading,
        /// Complete, with nothing after it: the request can be answered.
        Complete,
        /// Its fields are past their bound.
        FieldsTooLarge,
        /// Malformed, longer than `lineBytes` before its request line ends, or followed by a body.
        Malformed,
    };

    explicit RequestHead(std::uint32_t lineBytes);
    ~RequestHead();
    RequestHead(const RequestHead&) = delete;
    RequestHead& operator=(const RequestHead&) = delete;

    /// Reads what it can of `bytes`, which begin where the bytes it took before ended; answers how many of them it
    /// took. The rest it needs again, with what follows, once the state is still `Reading`.
    std::size_t Read(std::string_view bytes);

    State Now() const { return mState; }
    bool IsGet() const;
    /// Empty until its request line has come.
    const std::string& Target() const;
    /// What it holds in memory: its target and its parser's state.
    std::size_t HeldBytes() const;

private:
    class Parser;

    std::unique_ptr<Parser> mParser;
    std::size_t mLineLimit;
    /// Whether the request line's end has come, and how far it has been looked for.
    bool mLineEnded = false;
    std::size_t mLineLooked = 0;
    State mState = State::Reading;
};

} // namespace Market
