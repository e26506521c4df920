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

void drawLightMap(Picture& map, const Rect& view) {
    std::vector<std::pair<const Light*, Vec2>> lights;
    for (const Light* light : Registry<Light>::All()) {
        const Vec2 position = light->Object().Position();
        if (light->pIntensity > 0 && Rect::Around(position, Vec2(2 * light->Reach())).Overlaps(view))
            lights.emplace_back(light, position);
    }

    const Color ambient = Lighting::Ambient();
    const Vec2 texel = view.Size() / Vec2(map.width, map.height);
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            const Vec2 point = view.min + (Vec2(x, map.height - 1 - y) + 0.5f) * texel;
            Color sum = ambient;
            for (const auto& [light, position] : lights)
                sum = sum + light->pColor * light->BrightnessAt(Distance(point, position));
            map.At(x, y) = Color32::From(sum.WithAlpha(1));
        }
    }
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

    const Vec2 centre = Rounded(camera->Object().Position() * Screen::ArtPixelsPerUnit);
    const Vec2 origin = WorldSize / 2.0f - centre;
    Painter painter(mWorld, Affine::From(origin, 0, Vec2(Screen::ArtPixelsPerUnit)), {{}, WorldSize});
    const Rect view = painter.pView.Inverse().Bounds(painter.pClip);

    const Rect viewInArt{centre - WorldSize / 2.0f, centre + WorldSize / 2.0f};
    if (viewInArt.Intersection(mCulledInWorld) != viewInArt)
        mCulledInWorld = {viewInArt.min - CullMargin, viewInArt.max + CullMargin};
    mCulled = {mCulledInWorld.min + origin, mCulledInWorld.max + origin};
    painter.pMeshClip = mCulled;
    const Rect culled{mCulledInWorld.min / Screen::ArtPixelsPerUnit, mCulledInWorld.max / Screen::ArtPixelsPerUnit};

    std::vector<const Renderer*> visible;
    for (const Renderer* renderer : Renderer::All())
        if (renderer->Bounds().Overlaps(culled) && !renderer->Object().GetInParents<Canvas>())
            visible.push_back(renderer);
    SortForDrawing(visible);

    const auto draw = [&painter](const Renderer* renderer) { renderer->Draw(painter); };
    const auto firstUnlit = std::ranges::partition_point(
        visible, [](const Renderer* renderer) { return DrawnLayerOf(*renderer) < Lighting::FirstUnlitLayer; });
    std::for_each(visible.begin(), firstUnlit, draw);
    applyLight(view);
    std::for_each(firstUnlit, visible.end(), draw);
}

void Frame::applyLight(const Rect& view) {
    if (Color32::From(Lighting::Ambient().WithAlpha(1)) == Color32{})
        return;
    if (!mLightMap)
        mLightMap = Texture::FromPicture(Picture(LightMapWidth, LightMapHeight), Texture::Filter::Smooth);
    drawLightMap(mLightMap->Edit(), view);

    auto& vertices = mWorld.VerticesFor(*mLightMap, {{}, WorldSize}, DrawList::Blend::Multiply);
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}})
        vertices.push_back({corner * WorldSize, {corner.x, 1 - corner.y}, {}});
}

} // namespace Engine
