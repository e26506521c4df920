/*
 * Keeps a stack of clean-up functions and runs it empty.
 */
#include "engine/scene/PerGame.hpp"

#include <vector>

namespace Engine {
namespace {

constinit std::vector<void (*)()> sCleanUps;

} // namespace

void AtEndOfGame(void (*cleanUp)()) {
    sCleanUps.push_back(cleanUp);
}

void EndGame() {
    while (!sCleanUps.empty()) {
        // Popped before the call, so a clean-up may register another.
        const auto cleanUp = sCleanUps.back();
        sCleanUps.pop_back();
        cleanUp();
    }
}

} // namespace Engine
