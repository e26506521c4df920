/*
 * Uploads the profile values and the home layout from GameData, and reads back only a result code.
 */
#include "online/api/APIUpdateProp.hpp"

#include "core/state/GameData.hpp"
#include "online/api/HomeLayout.hpp"
#include "online/api/ReadReply.hpp"

namespace Deepcall {

void APIUpdateProp::Call(OnSuccess success_, OnFailed failed_) {
    const GameData& data = GameData::Instance();
    // Everything is turned into text here, before the request starts, so later changes to GameData
    // do not reach this upload.
    Params params{
        {"mf", std::to_string(data.pMaxFloor)},
        {"fl", std::to_string(data.pFieldLevel)},
        {"gd", std::to_string(data.pGold)},
        {"gm", std::to_string(data.pGems)},
        {"avt", std::to_string(static_cast<int>(data.pCurrentAvatar))},
        {"ld", WriteHomeLayout(data)},
    };
    RequestWithToken("R0010", std::move(params), std::move(success_), std::move(failed_));
}

void APIUpdateProp::ParseResponse(std::string_view content_) {
    r = ReadResultCode(content_);
}

} // namespace Deepcall
