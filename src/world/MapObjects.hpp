#pragma once

#include "core/Manager.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Deepcall {

/// The manager of one kind of thing that lives until the map changes. Each thing is a component with an `id`.
template <class T>
class MapObjects : public Manager<T> {
public:
    /// Oldest first.
    const std::vector<Ref<T>>& GetList() const { return mControllers; }

    /// Also destroys the listed things that hang elsewhere.
    void Clear() {
        for (const Ref<T>& thing : std::exchange(mControllers, {})) {
            if (thing)
                thing->Object().Destroy();
        }
        Manager<T>::Clear();
    }

protected:
    using Manager<T>::mControllers;

    T& place(const Template& prefab_, Vec2 pos_) {
        GameObject& object = prefab_.Instantiate(&this->Object());
        object.SetPosition(pos_);
        return *object.Get<T>();
    }

    T& enlist(T& thing_) { return *mControllers.emplace_back(&thing_); }
    void unlist(T& thing_) { std::erase(mControllers, &thing_); }

    T* find(std::int64_t id_) const {
        return findIf([id_](const T& thing) { return thing.id == id_; });
    }

    /// The id of the first thing whose hit area holds the point, else 0.
    std::int64_t hitAt(Vec2 pos_) const {
        const T* hit = findIf([pos_](const T& thing) { return thing.GetHitArea().Contains(pos_); });
        return hit ? hit->id : 0;
    }

    T* findIf(auto test_) const {
        const auto found = std::ranges::find_if(mControllers, [&](const Ref<T>& thing) { return test_(*thing); });
        return found == mControllers.end() ? nullptr : found->Get();
    }
};

} // namespace Deepcall
