#pragma once

#include "online/api/APIGetMap.hpp"
#include "online/api/APIRefresh.hpp"
#include "online/api/APIUpdateProp.hpp"
#include "online/api/PendingRequest.hpp"

namespace Deepcall {

/// The director's requests to the game server. Their outcomes are picked up on the main thread.
class ServerLink {
public:
    PendingRequest<APIGetMap> pApiGetMap;

    /// One unpaused frame of the periodic profile upload, which also renews an expired access token.
    void updateUserProp();

private:
    void takeReplies();

    PendingRequest<APIUpdateProp> mApiUpdateProp;
    PendingRequest<APIRefresh> mApiRefresh;
    float mLastUpdatePropTime = 0; ///< Seconds until the next upload.
};

} // namespace Deepcall
