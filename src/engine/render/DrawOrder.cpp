/*
 * Sorts renderers by an outer rank, their group's or else their own, and then by their own. A
 * group's members so stay together: one with order 9 in a group of order 5 lies behind a lone
 * renderer of order 7 on the same layer.
 */
#include "engine/render/DrawOrder.hpp"

#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"

#include <tuple>

namespace Engine {
namespace {

using Rank = std::tuple<int, int, std::uint64_t>;

template <class T>
Rank rankOf(const T& sorted) {
    // The instance id settles ties, so equal layers and orders do not flicker.
    return {sorted.pSortingLayer, sorted.pSortingOrder, sorted.InstanceId()};
}

Rank outerRankOf(const Renderer& renderer) {
    const auto* group = renderer.Object().GetInParents<SortingGroup>();
    return group ? rankOf(*group) : rankOf(renderer);
}

} // namespace

void SortForDrawing(std::vector<const Renderer*>& renderers) {
    std::vector<std::tuple<Rank, Rank, const Renderer*>> ranked;
    ranked.reserve(renderers.size());
    for (const Renderer* renderer : renderers)
        ranked.emplace_back(outerRankOf(*renderer), rankOf(*renderer), renderer);
    std::ranges::sort(ranked);
    std::ranges::transform(ranked, renderers.begin(), [](const auto& entry) { return std::get<2>(entry); });
}

int DrawnLayerOf(const Renderer& renderer) {
    return std::get<0>(outerRankOf(renderer));
}

} // namespace Engine
