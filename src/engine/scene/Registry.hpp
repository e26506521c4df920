#pragma once

#include "engine/scene/PerGame.hpp"

#include <algorithm>
#include <vector>

namespace Engine {

/// The running components of one kind, oldest entry first. They enter in `OnEnable` and leave in `OnDisable`.
template <class T>
class Registry {
public:
    static const std::vector<T*>& All() { return PerGame<Registry>().mEntries; }
    static T* First() { return All().empty() ? nullptr : All().front(); }
    static void Add(T& entry) { PerGame<Registry>().mEntries.push_back(&entry); }
    static void Remove(T& entry) { std::erase(PerGame<Registry>().mEntries, &entry); }

private:
    std::vector<T*> mEntries;
};

} // namespace Engine
