/*
 * Turns the audio sources into steps without rendering anything yet. PlanAudio finds and reads the
 * sources; each step gets its output path, the source text it is made from and a function built by
 * record, which does the rendering and encoding when it is called.
 */
#include "bake/audio/AudioSteps.hpp"

#include "bake/audio/Studio.hpp"
#include "bake/audio/Synthesiser.hpp"

namespace Bake {
namespace {

using Performance = std::function<Samples(const Studio&)>;

std::function<void()> record(Performance perform, int channels, const Path& file, const Path& source) {
    // Captures copies, because the function is called after record has returned. Each call has a
    // Studio of its own, whose folder goes when the try block is left, by an exception too.
    return [=] {
        try {
            const Studio studio;
            WriteFile(file, studio.Encode(perform(studio), channels));
        } catch (const std::runtime_error& error) {
            // The output's name leads the message, since one .sounds file can hold many recipes.
            throw SourceError(source, file.stem().string() + ": " + error.what());
        }
    };
}

Step tuneStep(const Path& source, const Path& outputFolder) {
    const Path output = Path("Musics") / ("Music" + source.stem().string() + ".ogg");
    const auto perform = [source](const Studio& studio) { return studio.Perform(source); };
    return {{outputFolder / output}, ReadFile(source), record(perform, Stereo, outputFolder / output, source)};
}

Step soundStep(const Recipe& recipe, const Path& source, const Path& outputFolder) {
    const Path output = "Sounds" / source.stem() / ("Sound" + recipe.name + ".ogg");
    const auto perform = [recipe](const Studio&) { return Synthesise(recipe); };
    // Takes the recipe's own text, not the whole file's, so editing one recipe leaves its
    // neighbours' steps with the text they had.
    return {{outputFolder / output}, recipe.text, record(perform, Mono, outputFolder / output, source)};
}

} // namespace

std::vector<Step> PlanAudio(const Folders& folders) {
    std::vector<Step> steps;
    for (const Path& source : FindFiles(folders.sources / "audio/music", ".abc")) {
        steps.push_back(tuneStep(source, folders.output));
    }
    for (const Path& source : FindFiles(folders.sources / "audio/sounds", ".sounds")) {
        for (const Recipe& recipe : ParseRecipes(ReadFile(source), source)) {
            steps.push_back(soundStep(recipe, source, folders.output));
        }
    }
    return steps;
}

} // namespace Bake
