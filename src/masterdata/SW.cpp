/*
 * Reads and writes the story switches through the shared `GameData` instance, passing each
 * enumerator as its slot number.
 */
#include "masterdata/SW.hpp"

#include "core/state/GameData.hpp"

namespace SW {

std::int64_t Get(Index index_) {
    return Deepcall::GameData::Instance().GetSwitchFromSWClass_(static_cast<std::int64_t>(index_));
}

void Set(Index index_, std::int64_t value_) {
    Deepcall::GameData::Instance().SetSwitchFromSWClass_(static_cast<std::int64_t>(index_), value_);
}

} // namespace SW
