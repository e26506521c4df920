/*
 * Composes a scene into two lists of triangles: the world at art resolution and the interface at
 * the window's. The world is culled, sorted and drawn in two parts, with the light map multiplied
 * in between, so that light falls on the lower layers only. Lists, light map and sums are kept
 * from frame to frame to reuse their memory.
 */
#include "engine/render/Frame.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Registry.hpp"
#include "engine/ui/Canvas.hpp"

namespace Engine {
namespace {

/// One texel to eight art pixels: light changes slowly, and is smoothed as it is enlarged.
constexpr int LightMapWidth = 40;
constexpr int LightMapHeight = 71;

/// The texels, counted from the view's edge at `min`, whose middles may lie within `reach` of `position`, with one to
/// spare on each side.
std::pair<int, int> texelsNear(float position, float reach, float min, float texel, int count) {
    // A texel's middle lies half a texel in, hence the 0.5. With texels of 8, a view from 0,
    // position 100 and reach 20, first is 9 - 1 = 8 and last is 15 + 1 = 16.
    const float first = std::floor((position - reach - min) / texel - 0.5f) - 1;
    const float last = std::ceil((position + reach - min) / texel - 0.5f) + 1;
    return {static_cast<int>(std::max(first, 0.0f)), static_cast<int>(std::min(last, static_cast<float>(count - 1)))};
}

/// A light adds nothing beyond its reach, so it is added to the texels near it only; each texel still sums the lights
/// in the same order.
void drawLightMap(Picture& map, const Rect& view, std::vector<Color>& sums) {
    const Vec2 texel = view.Size() / Vec2(map.width, map.height);
    // Sums stay in floating point until all lights are added, so rounding happens once per texel.
    sums.assign(map.pixels.size(), Lighting::Ambient());
    for (const Light* light : Registry<Light>::All()) {
        const Vec2 position = light->Object().Position();
        if (light->pIntensity <= 0 || !Rect::Around(position, Vec2(2 * light->Reach())).Overlaps(view))
            continue;
        const auto [left, right] = texelsNear(position.x, light->Reach(), view.min.x, texel.x, map.width);
        const auto [bottom, top] = texelsNear(position.y, light->Reach(), view.min.y, texel.y, map.height);
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column) {
                const Vec2 point = view.min + (Vec2(column, row) + 0.5f) * texel;
                // Rows are counted from the view's bottom, but the picture stores its top row
                // first.
                Color& sum = sums[static_cast<std::size_t>((map.height - 1 - row) * map.width + column)];
                sum = sum + light->pColor * light->BrightnessAt(Distance(point, position));
            }
        }
    }
    std::ranges::transform(sums, map.pixels.begin(), [](const Color& sum) { return Color32::From(sum.WithAlpha(1)); });
}

} // namespace

void Frame::Compose(Vec2 pixels) {
    mWorld.Clear();
    mInterface.Clear();
    composeWorld();

    const Painter painter(mInterface, Affine::From({}, 0, pixels / Screen::Size), {{}, pixels});
    for (const Canvas* canvas : Canvas::Sorted())
        canvas->Draw(painter);
}

void Frame::composeWorld() {
    const Camera* camera = Camera::Main();
    mBackground = camera ? camera->pBackground : Colors::Black;
    if (!camera)
        return;

    // The centre is rounded to whole art pixels, so the world shifts by whole pixels as the camera
    // glides.
    const Vec2 centre = Rounded(camera->Object().Position() * Screen::ArtPixelsPerUnit);
    const Vec2 origin = WorldSize / 2.0f - centre;
    Painter painter(mWorld, Affine::From(origin, 0, Vec2(Screen::ArtPixelsPerUnit)), {{}, WorldSize});
    const Rect view = painter.pView.Inverse().Bounds(painter.pClip);

    const Rect viewInArt{centre - WorldSize / 2.0f, centre + WorldSize / 2.0f};
    // With a margin of 32, a view that has moved 32 art pixels along an axis still fits the old
    // area; at 33 a new one is set round it.
    if (viewInArt.Intersection(mCulledInWorld) != viewInArt)
        mCulledInWorld = {viewInArt.min - CullMargin, viewInArt.max + CullMargin};
    // The same area, moved from the world's art pixels to those of the picture.
    mCulled = {mCulledInWorld.min + origin, mCulledInWorld.max + origin};
    painter.pMeshClip = mCulled;
    const Rect culled{mCulledInWorld.min / Screen::ArtPixelsPerUnit, mCulledInWorld.max / Screen::ArtPixelsPerUnit};

    std::vector<const Renderer*> visible;
    // Anything under a canvas is left out of the world's list.
    for (const Renderer* renderer : Renderer::All())
        if (renderer->Bounds().Overlaps(culled) && !renderer->Object().GetInParents<Canvas>())
            visible.push_back(renderer);
    SortForDrawing(visible);

    const auto draw = [&painter](const Renderer* renderer) { renderer->Draw(painter); };
    // The binary search relies on SortForDrawing having put the drawn layer first in its order;
    // hence DrawnLayerOf, not the renderer's own layer.
    const auto firstUnlit = std::ranges::partition_point(
        visible, [](const Renderer* renderer) { return DrawnLayerOf(*renderer) < Lighting::FirstUnlitLayer; });
    std::for_each(visible.begin(), firstUnlit, draw);
    applyLight(view);
    std::for_each(firstUnlit, visible.end(), draw);
}

void Frame::applyLight(const Rect& view) {
    // Ambient light that rounds to the default Color32 skips the whole map, and the lights with
    // it.
    if (Color32::From(Lighting::Ambient().WithAlpha(1)) == Color32{})
        return;
    if (!mLightMap)
        mLightMap = Texture::FromPicture(Picture(LightMapWidth, LightMapHeight), Texture::Filter::Smooth);
    drawLightMap(mLightMap->Edit(), view, mLightSums);

    // This batch covers the whole picture, so unlit triangles in view that come later cannot join
    // a batch from before it and be darkened.
    auto& vertices = mWorld.VerticesFor(*mLightMap, {{}, WorldSize}, DrawList::Blend::Multiply);
    // Two triangles make the rectangle; v is turned over because uv counts from the texture's top
    // while positions count from the bottom.
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}})
        vertices.push_back({corner * WorldSize, {corner.x, 1 - corner.y}, {}});
}

} // namespace Engine
