/*
 * Passes log lines to one replaceable sink, with a single mutex guarding both its use and its
 * replacement.
 */
#include "engine/base/Debug.hpp"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine::Debug {
namespace {

struct Output {
    std::mutex mutex;
    Sink sink;
};

Output& output() {
    static Output instance;
    return instance;
}

} // namespace

void Write(Level level, std::string_view line) {
    // Held while the sink runs, so a sink must not log or call SetSink itself: the mutex is not
    // recursive.
    const std::scoped_lock lock(output().mutex);
    if (output().sink)
        output().sink(level, line);
    else if (level == Level::Error)
        fmt::print(stderr, "deepcall: {}\n", line);
}

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(output().mutex);
    return std::exchange(output().sink, std::move(sink));
}

} // namespace Engine::Debug
