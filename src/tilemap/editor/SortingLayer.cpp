/*
 * Resets a renderer's sorting values, and on waking destroys the component where a sprite
 * renderer, a map or another SortingLayer is present.
 */
#include "tilemap/editor/SortingLayer.hpp"

#include "engine/base/Debug.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tilemap/Map.hpp"

namespace Tessary {

void SortingLayer::Awake() {
    // This component is in the count too, hence more than one.
    if (Object().Get<SpriteRenderer>() || Object().Get<Map>() || Object().GetAll<SortingLayer>().size() > 1) {
        Debug::Error("Can't add the Component for SortingLayer Component already exists!");
        DestroyComponent();
    }
}

void SortingLayer::Reset() {
    if (auto* renderer = Object().Get<Renderer>()) {
        renderer->pSortingLayer = 0;
        renderer->pSortingOrder = 0;
    }
}

} // namespace Tessary
