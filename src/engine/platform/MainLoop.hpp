#pragma once

namespace Engine {

class Runtime;
class Window;

/// Steps the game in real time and shows it, until the window is closed.
void RunMainLoop(Runtime& runtime, Window& window);

} // namespace Engine
