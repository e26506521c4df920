#pragma once

namespace Engine {

/// Runs `cleanUp` when the running game ends, after its scene is gone; the latest registration first.
void AtEndOfGame(void (*cleanUp)());
/// Runs and forgets those registrations. The `Runtime` does this as it goes.
void EndGame();

namespace Detail {

template <class T>
inline T* sPerGame = nullptr;

/// Kept out of line, so that the everyday look-up is a load and a test.
template <class T>
[[gnu::noinline]] void makePerGame() {
    sPerGame<T> = new T();
    AtEndOfGame([] {
        delete sPerGame<T>;
        sPerGame<T> = nullptr;
    });
}

} // namespace Detail

/// The running game's one `T`: made on first use, destroyed with the game. It takes the place of a static,
/// so that a process can run one game after another. Main thread only.
template <class T>
T& PerGame() {
    if (!Detail::sPerGame<T>) [[unlikely]]
        Detail::makePerGame<T>();
    return *Detail::sPerGame<T>;
}

} // namespace Engine
