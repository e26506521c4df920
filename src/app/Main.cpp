/*
 * Starts the game: opens the window and the speakers, creates the runtime on top of them, builds
 * the scene and runs the main loop until it returns. An exception on the way is logged and becomes
 * a failing exit code.
 */
#include "BuildSettings.hpp"
#include "content/Scene.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Debug.hpp"
#include "engine/platform/Machine.hpp"
#include "engine/platform/MainLoop.hpp"
#include "engine/platform/Speakers.hpp"
#include "engine/platform/Window.hpp"
#include "engine/scene/Runtime.hpp"

#include <cstdlib>

namespace {

using namespace Engine;

constexpr const char* Title = "Deepcall";

void showIcon(Window& window) {
    // Without the sprite the window's icon is simply left alone.
    if (const Sprite* face = Assets::LoadSprite("Avatar", "HeroFighter")) {
        const glm::ivec2 size = face->Size();
        const glm::ivec2 corner = face->area.min;
        Picture icon(size.x, size.y);
        // Shifts the whole atlas so that the face's corner lands on (0, 0): a face at (64, 32) is
        // pasted at (-64, -32).
        icon.Paste(face->texture->Pixels(), -corner.x, -corner.y);
        window.SetIcon(icon);
    }
}

void play() {
    if (BuildSettings::DebugStart)
        Debug::SetSink([](Debug::Level, std::string_view line) { fmt::print(stderr, "{}\n", line); });
    const std::unique_ptr<Window> window = Window::Open(Title);
    const std::unique_ptr<AudioOutput> speakers = OpenSpeakers();
    // Holds a plain pointer to the speakers. Locals are destroyed in reverse, so declaring it last
    // lets it go before the speakers and the window.
    Runtime runtime({.assetFolder = Machine::AssetFolder(),
                     .dataFolder = Machine::DataFolder(Title),
                     .seed = Machine::FreshSeed(),
                     .wallClock = Machine::LocalUnixTime,
                     .utcClock = Machine::UtcUnixTime,
                     .steadyClock = Machine::SteadyTime,
                     .audio = speakers.get()});
    showIcon(*window);
    Deepcall::BuildScene();
    RunMainLoop(runtime, *window);
}

} // namespace

int main() {
    try {
        play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Debug::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
