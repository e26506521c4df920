/*
 * Starts a GET on the HTTP client and brings the outcome back to the request object through a
 * shared Link. Request hands the client a certificate check and a completion; the completion
 * enters getResponseCallback, which parses the reply and lets finish run one callback. Abandon
 * cuts the link under the same mutex, so a late completion finds no request.
 */
#include "online/api/APIBase.hpp"

#include "core/state/GameData.hpp"
#include "engine/base/Debug.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/net/Url.hpp"
#include "engine/scene/PerGame.hpp"
#include "online/api/ServerEndpoint.hpp"

#include <mutex>

namespace Deepcall {

/// The worker's way to the request, for one start. Recursive, because a callback may destroy its own request.
struct APIBase::Link {
    // Held for the whole completion, so Abandon on another thread waits until a running callback
    // has returned.
    std::recursive_mutex mutex;
    APIBase* request = nullptr;
};

std::string APIBase::APIURL() {
    return PerGame<ServerEndpoint>().address + "api1/";
}

std::string APIBase::FINGER_PRINT() {
    return PerGame<ServerEndpoint>().fingerprint;
}

bool APIBase::ValidateServerCertificate(const Certificate& certificate_, std::string_view fingerprint_) {
    // Compares the exact text, so letter case counts.
    return certificate_.fingerprint == fingerprint_;
}

APIBase::~APIBase() {
    Abandon();
}

void APIBase::ParseResponse(std::string_view) {}

void APIBase::Request(std::string_view api_, const Params& params_, OnSuccess success_, OnFailed failed_) {
    // Must come before the callbacks are replaced, as an earlier start could still be using them
    // on the worker thread.
    Abandon();
    mOnSuccessCallback = std::move(success_);
    mOnFailedCallback = std::move(failed_);
    mLink = std::make_shared<Link>();
    mLink->request = this;
    mWasSent = false;

    // The address holds a token: it never goes into the log.
    std::string address = fmt::format("{}{}?ov=1&av={}", APIURL(), api_, APP_VERSION);
    for (const auto& [key, value] : params_)
        address += fmt::format("&{}={}", key, Url::Escape(value));

    const auto check = [pinned = FINGER_PRINT()](const Certificate& certificate_) {
        return ValidateServerCertificate(certificate_, pinned);
    };
    // Holds its own share of the link, so the mutex outlives a request that is destroyed first.
    const auto completion = [link = mLink](const HttpResponse& response_) {
        const std::scoped_lock lock(link->mutex);
        if (link->request)
            link->request->getResponseCallback(response_);
    };
    try {
        PerGame<HttpClient>().Get(address, check, completion);
    } catch (const std::runtime_error& error) {
        Debug::Log("{} was not sent : {}", api_, error.what());
        // Runs the failure callback on the calling thread. Nothing may touch members after it,
        // since the callback may destroy the request.
        finish(false);
    }
}

void APIBase::RequestWithToken(std::string_view api_, Params params_, OnSuccess success_, OnFailed failed_) {
    params_.emplace(params_.begin(), "at", GameData::Instance().pAccessToken);
    Request(api_, params_, std::move(success_), std::move(failed_));
}

void APIBase::Abandon() {
    // A second call finds no link and does nothing, as when the base destructor follows a derived
    // one.
    if (const auto link = std::exchange(mLink, nullptr)) {
        const std::scoped_lock lock(link->mutex);
        link->request = nullptr;
    }
}

void APIBase::getResponseCallback(const HttpResponse& response_) {
    // Set before parsing, so a reply that cannot be read still counts as sent.
    mWasSent = response_.isSent;
    try {
        if (!response_.error.empty())
            throw std::runtime_error(response_.error);
        ParseResponse(response_.body);
    } catch (const std::runtime_error& error) {
        Debug::Log("exception : {}", error.what());
        return finish(false);
    }
    // Stands outside the try, so an exception from the success callback cannot run the failure
    // callback as well.
    finish(true);
}

void APIBase::finish(bool succeeded_) {
    // As soon as a callback has told the main thread, the request may be started again or destroyed.
    const auto success = std::exchange(mOnSuccessCallback, nullptr);
    const auto failed = std::exchange(mOnFailedCallback, nullptr);
    // An empty callback is skipped.
    if (const auto& callback = succeeded_ ? success : failed)
        callback();
}

} // namespace Deepcall
