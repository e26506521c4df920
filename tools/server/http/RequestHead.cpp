#include "server/http/RequestHead.hpp"

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/error.hpp>

namespace Market {
namespace {

namespace http = boost::beast::http;
using ErrorCode = boost::system::error_code;
using Text = boost::beast::string_view;

/// Of a request line beside its method and target: a space after each, the version and the line's end.
constexpr std::size_t LineFrameBytes = 1 + 1 + std::size("HTTP/1.1") - 1 + 2;

} // namespace

/// Takes the method and the target, and counts the fields and the bytes that follow them.
class RequestHead::Parser final : public http::basic_parser<true> {
public:
    explicit Parser(std::uint32_t lineBytes) { header_limit(lineBytes); }

    http::verb method = http::verb::unknown;
    std::string target;
    bool hasLine = false;
    /// Of the bytes it was given, all that it took, and those of its request line.
    std::size_t taken = 0;
    std::size_t lineBytes = 0;
    bool tooManyFields = false;

private:
    void on_request_impl(http::verb verb, Text methodText, Text lineTarget, int, ErrorCode&) override {
        method = verb;
        target.assign(lineTarget.data(), lineTarget.size());
        hasLine = true;
        lineBytes = methodText.size() + lineTarget.size() + LineFrameBytes;
        // From here on what waits unparsed is of the fields. The parser refuses at its limit, this side past its bound.
        header_limit(static_cast<std::uint32_t>(MaxFieldBytes + 1));
    }

    void on_field_impl(http::field, Text, Text, ErrorCode& error) override {
        if (++mFields > MaxFields) {
            tooManyFields = true;
            error = http::error::header_limit;
        }
    }

    // Nothing after the header is ever read: a request with a body is refused.
    void on_response_impl(int, Text, int, ErrorCode&) override {}
    void on_header_impl(ErrorCode&) override {}
    void on_body_init_impl(const boost::optional<std::uint64_t>&, ErrorCode&) override {}
    std::size_t on_body_impl(Text body, ErrorCode&) override { return body.size(); }
    void on_chunk_header_impl(std::uint64_t, Text, ErrorCode&) override {}
    std::size_t on_chunk_body_impl(std::uint64_t, Text body, ErrorCode&) override { return body.size(); }
    void on_finish_impl(ErrorCode&) override {}

    std::size_t mFields = 0;
};

RequestHead::RequestHead(std::uint32_t lineBytes)
    : mParser(std::make_unique<Parser>(lineBytes)), mLineLimit(lineBytes) {}

RequestHead::~RequestHead() = default;

std::size_t RequestHead::Read(std::string_view bytes) {
    Parser& parser = *mParser;
    // The parser, once it has been given part of a request line, reads that line only when the whole header has come:
    // so it is given nothing before the line's end, and the fields are counted from there on.
    if (!mLineEnded) {
        mLineEnded = bytes.find('\n', mLineLooked) != std::string_view::npos;
        mLineLooked = bytes.size();
        if (!mLineEnded) {
            mState = bytes.size() >= mLineLimit ? State::Malformed : State::Reading;
            return 0;
        }
    }
    ErrorCode error;
    const std::size_t taken = parser.put(boost::asio::const_buffer(bytes.data(), bytes.size()), error);
    parser.taken += taken;
    // What it did not take is a field still waiting for its end: until the header is complete, it counts too.
    const std::size_t waiting = parser.is_header_done() ? 0 : bytes.size() - taken;
    const bool tooLarge =
        parser.tooManyFields || (parser.hasLine && (error == http::error::header_limit ||
                                                    parser.taken + waiting - parser.lineBytes > MaxFieldBytes));
    if (tooLarge)
        mState = State::FieldsTooLarge;
    else if (error == http::error::need_more)
        mState = State::Reading;
    else
        mState = error || !parser.is_done() ? State::Malformed : State::Complete;
    return taken;
}

bool RequestHead::IsGet() const {
    return mParser->method == http::verb::get;
}

const std::string& RequestHead::Target() const {
    return mParser->target;
}

std::size_t RequestHead::HeldBytes() const {
    return sizeof(Parser) + mParser->target.capacity();
}

} // namespace Market
