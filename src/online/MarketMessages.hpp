#pragma once

#include "online/api/APIBase.hpp"

#include <vector>

namespace Deepcall {

namespace MarketMessage {
inline constexpr const char* NeedsUpdate = "アプリケーションのアップデートを行ってください";
inline constexpr const char* NoConnection = "通信に失敗しました。暫くしてからお試しください";
inline constexpr const char* NoServer = "サーバとの通信に失敗しました。暫くしてからお試しください";
inline constexpr const char* NoRoom = "バッグに空きがありません";
inline constexpr const char* NotSaved = "データを保存できなかったため、取引を中止しました";
} // namespace MarketMessage

/// What the player is told when one kind of request does not succeed.
struct Excuses {
    /// No usable reply arrived.
    const char* failure;
    /// A result code that `byCode` does not list.
    const char* refusal;
    std::vector<std::pair<std::string_view, const char*>> byCode;

    /// None for a reply that reports success.
    const char* For(const APIBase* reply_) const {
        if (!reply_)
            return failure;
        for (const auto& [code, message] : byCode)
            if (reply_->r == code)
                return message;
        return reply_->r == ResultCode::Success ? nullptr : refusal;
    }
};

} // namespace Deepcall
