#pragma once

#include "engine/base/Check.hpp"
#include "engine/base/Pool.hpp"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

/// How an editing tool is to treat something. The running game pays no heed to it.
struct HideFlags {
    bool hiddenInTree : 1 = false;
    bool hiddenInPanel : 1 = false;
    bool notEditable : 1 = false;
    bool notMovable : 1 = false;
    bool notSaved : 1 = false;

    bool operator==(const HideFlags&) const = default;
};

/// Something that a `Ref` can point to.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    static void* operator new(std::size_t bytes) { return Pool::Allocate(bytes); }
    static void operator delete(void* memory, std::size_t bytes) { Pool::Release(memory, bytes); }

    HideFlags pHideFlags;

    /// Never 0, never used twice, and larger for a younger entity.
    std::uint64_t InstanceId() const { return mId; }

private:
    template <class T>
    friend class Ref;

    /// The id of the entity that occupies each slot, 0 for a free one.
    static inline constinit std::vector<std::uint64_t> sOccupants;

    std::uint32_t mSlot;
    std::uint64_t mId;
};

/// A handle that reads as none once its target is gone. It converts to and from a plain pointer, so it is
/// tested and compared like one. `T` may be incomplete wherever a handle is only stored or read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : mTarget(target) {
        if (const Entity* entity = target) {
            mId = entity->mId;
            mSlot = entity->mSlot;
        }
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return mTarget && Entity::sOccupants[mSlot] == mId ? mTarget : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const {
        T* target = Get();
        Check(target != nullptr, "followed a handle that is none");
        return *target;
    }
    T* operator->() const { return &**this; }

    /// The target's `InstanceId`, also after it is gone; 0 for a handle that never had one.
    std::uint64_t InstanceId() const { return mId; }

private:
    T* mTarget = nullptr;
    std::uint64_t mId = 0;
    std::uint32_t mSlot = 0;
};

} // namespace Engine
