#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

/// What the managers of map objects have in common.
namespace Deepcall {

/// One more than the largest id in the list, so a freed id can come again.
template <class T>
std::int64_t NextId(const std::vector<Ref<T>>& list_) {
    std::int64_t largest = 0;
    for (const T* entry : list_)
        largest = std::max(largest, entry->id);
    return largest + 1;
}

/// Fills an empty slot with the template of that path. A missing one is logged, and looked for again next time.
inline const Template& LoadOnce(Template& slot_, std::string_view prefix_, std::string_view name_) {
    if (!slot_)
        slot_ = Templates::Load(std::string(prefix_) += name_);
    return slot_;
}

} // namespace Deepcall
