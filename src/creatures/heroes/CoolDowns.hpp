#pragma once

#include <algorithm>
#include <vector>

namespace Deepcall {

/// The kinds that are cooling down after use. `FullTimes` is the table column of their cool times.
template <const auto& FullTimes, class Kind>
class CoolDowns {
public:
    void Start(Kind kind_) {
        std::erase_if(mRunning, [kind_](const Entry& entry) { return entry.kind == kind_; });
        mRunning.push_back({kind_, 0});
    }

    /// `reduction_` is the share that is taken off every cool time.
    void Advance(float seconds_, float reduction_) {
        for (Entry& entry : mRunning)
            entry.elapsed += seconds_;
        std::erase_if(mRunning, [reduction_](const Entry& entry) {
            return entry.elapsed >= FullTimes[entry.kind] - reduction_ * FullTimes[entry.kind];
        });
    }

    bool IsRunning(Kind kind_) const { return find(kind_) != mRunning.end(); }

    /// Of the unreduced time.
    float ShareLeft(Kind kind_) const {
        const auto entry = find(kind_);
        return entry == mRunning.end() || FullTimes[kind_] <= 0 ? 0 : 1 - entry->elapsed / FullTimes[kind_];
    }

private:
    struct Entry {
        Kind kind;
        float elapsed;
    };

    auto find(Kind kind_) const { return std::ranges::find(mRunning, kind_, &Entry::kind); }

    std::vector<Entry> mRunning;
};

} // namespace Deepcall
