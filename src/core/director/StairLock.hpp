#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Deepcall {

/// The reasons for which a staircase is barred. The newest is the one told, and the oldest is the one lifted.
class StairLock {
public:
    void Lock(std::string msg_) { mMessages.push_back(std::move(msg_)); }
    void Unlock() {
        if (IsLocked())
            mMessages.erase(mMessages.begin());
    }
    bool IsLocked() const { return !mMessages.empty(); }
    std::optional<std::string> GetMessage() const {
        return IsLocked() ? std::optional(mMessages.back()) : std::nullopt;
    }

private:
    std::vector<std::string> mMessages;
};

} // namespace Deepcall
