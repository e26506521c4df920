#include "engine/render/Renderer.hpp"

#include "engine/scene/PerGame.hpp"

namespace Engine {
namespace {

/// Thousands may come and go with a map, so each knows its place and leaves in constant time.
struct Running {
    std::vector<Renderer*> renderers;
};

} // namespace

const std::vector<Renderer*>& Renderer::All() {
    return PerGame<Running>().renderers;
}

void Renderer::OnEnable() {
    mIndex = All().size();
    PerGame<Running>().renderers.push_back(this);
}

void Renderer::OnDisable() {
    auto& renderers = PerGame<Running>().renderers;
    renderers[mIndex] = renderers.back();
    renderers[mIndex]->mIndex = mIndex;
    renderers.pop_back();
}

} // namespace Engine
