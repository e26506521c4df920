#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// Lists the things of one kind, each a component of an object below the manager's own.
template <class T>
class Manager : public Component {
public:
    /// Oldest first. It is the live list.
    const std::vector<Ref<T>>& GetControllers() const { return mControllers; }

    void Remove(T& thing_) {
        std::erase(mControllers, &thing_);
        thing_.Object().Destroy();
    }

    /// Also destroys what has already left the list.
    void Clear() {
        mControllers.clear();
        Object().DestroyChildren();
    }

protected:
    /// One more than the largest `id` in the list, so a freed id can come again.
    std::int64_t nextId() const {
        std::int64_t largest = 0;
        for (const T* thing : mControllers)
            largest = std::max(largest, thing->id);
        return largest + 1;
    }

    std::vector<Ref<T>> mControllers;
};

/// Fills an empty slot with the template of that path. A missing one is logged, and looked for again next time.
inline const Template& LoadOnce(Template& slot_, std::string_view prefix_, std::string_view name_) {
    if (!slot_)
        slot_ = Templates::Load(std::string(prefix_) += name_);
    return slot_;
}

} // namespace Deepcall
