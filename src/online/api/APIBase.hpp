#pragma once

#include "core/Prelude.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
struct Certificate;
struct HttpResponse;
} // namespace Engine

namespace Deepcall {

/// The values of a reply's `r`. Every other one is a failure.
namespace ResultCode {
inline constexpr std::string_view Success = "100";
inline constexpr std::string_view NeedsUpdate = "210";
inline constexpr std::string_view TokenExpired = "302";
inline constexpr std::string_view ListingNotFound = "320";
inline constexpr std::string_view AlreadySold = "321";
inline constexpr std::string_view NotEnoughGold = "322";
} // namespace ResultCode

/// One operation of the game server. Each start runs one of its two callbacks, once, on the HTTP client's worker thread
/// (a failure to start is reported before `Call` returns), so a callback only records; see PendingRequest.
/// Destroying a request, or starting it again, abandons the earlier start: declare it after what its callbacks touch.
class APIBase {
public:
    /// A reply arrived and was read, whatever its `r` says.
    using OnSuccess = std::function<void()>;
    /// No usable reply arrived.
    using OnFailed = std::function<void()>;
    using Params = std::vector<std::pair<std::string_view, std::string>>;

    static constexpr std::string_view APP_VERSION = "2";
    /// Both come from the running game's ServerEndpoint.
    static std::string APIURL();
    static std::string FINGER_PRINT();

    static bool ValidateServerCertificate(const Certificate& certificate_, std::string_view fingerprint_);

    APIBase() = default;
    APIBase(const APIBase&) = delete;
    APIBase& operator=(const APIBase&) = delete;
    virtual ~APIBase();

    /// Fills the reply fields. Throws `std::runtime_error` for a reply that cannot be used.
    virtual void ParseResponse(std::string_view content_);

    std::string r;

    /// Of the start that ended last: whether any byte of the request may have reached the server. A request that
    /// failed before can have done nothing there.
    bool WasSent() const { return mWasSent; }

protected:
    void Request(std::string_view api_, const Params& params_, OnSuccess success_, OnFailed failed_);
    /// As `Request`, with the player's access token as the first parameter.
    void RequestWithToken(std::string_view api_, Params params_, OnSuccess success_, OnFailed failed_);

    /// Afterwards the worker no longer touches this object. Every request class calls it in its destructor, while its
    /// reply fields still exist.
    void Abandon();

private:
    struct Link;

    void getResponseCallback(const HttpResponse& response_);
    void finish(bool succeeded_);

    OnSuccess mOnSuccessCallback;
    OnFailed mOnFailedCallback;
    std::shared_ptr<Link> mLink;
    bool mWasSent = false;
};

} // namespace Deepcall
