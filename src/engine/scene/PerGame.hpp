#pragma once

namespace Engine {

/// Runs `cleanUp` when the running game ends, after its scene is gone; the latest registration first.
void AtEndOfGame(void (*cleanUp)());
/// Runs and forgets those registrations. The `Runtime` does this as it goes.
void EndGame();

/// The running game's one `T`: made on first use, destroyed with the game. It takes the place of a static,
/// so that a process can run one game after another. Main thread only.
template <class T>
T& PerGame() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        AtEndOfGame([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace Engine
