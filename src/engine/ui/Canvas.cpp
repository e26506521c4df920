/*
 * Draws the interface and finds what a touch lands on by walking the object tree under each
 * canvas. Both walks skip children that are inactive or hold a canvas of their own, and they run
 * in opposite directions. Drawing hands the painter down by value, so tints and clips gather along
 * a branch and never leak to its siblings. Renderers met on the way are collected and drawn after
 * all the graphics of that canvas. Enabling and disabling a canvas keep the registry from which
 * the sorted list is made.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/base/Screen.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Registry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {
namespace {

template <class T>
T* running(const GameObject& object) {
    T* component = object.Get<T>();
    return component && component->IsRunning() ? component : nullptr;
}

/// Whether a child is drawn and touched as a part of its parent's canvas.
bool isPart(const GameObject& child) {
    return child.IsActiveSelf() && !child.Get<Canvas>();
}

void drawObject(GameObject& object, Painter painter, std::vector<const Renderer*>& effects) {
    if (const auto* group = running<CanvasGroup>(object))
        painter.pTint = painter.pTint * group->pColor;
    if (const auto* button = running<Button>(object))
        painter.pTint = painter.pTint * button->LookTint();

    object.ForEachRunning([&](const Component& component) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(&component))
            graphic->Draw(painter);
        else if (const auto* renderer = dynamic_cast<const Renderer*>(&component))
            effects.push_back(renderer);
    });

    // Comes after the object's own graphics, so only its children are cut. Intersecting means that
    // a nested clip can narrow the area but not widen it.
    if (running<Clip>(object))
        painter.pClip = painter.pClip.Intersection(painter.pView.Bounds(RectOf(object).ScreenRect()));
    for (GameObject* child = object.FirstChild(); child; child = child->NextSibling())
        if (isPart(*child))
            drawObject(*child, painter, effects);
}

/// An effect measures in world units, so it is enlarged about the point where it hangs in the interface.
void drawEffect(const Renderer& effect, Painter painter) {
    const GameObject* root = &effect.Object();
    // Stops below the nearest parent with a rectangle, so an effect made of nested objects is
    // enlarged as a whole about one point.
    while (root->Parent() && !root->Parent()->Get<RectTransform>())
        root = root->Parent();
    const Vec2 anchor = root->Position();
    // Read from the right: the anchor moves to the origin, the scale applies, and the anchor moves
    // back. A point 2 units from the anchor lands 2 * `PixelsPerUnit` away, while the anchor
    // itself stays put.
    painter.pView = painter.pView * Affine::From(anchor, 0, Vec2(Screen::PixelsPerUnit)) * Affine{.origin = -anchor};
    effect.Draw(painter);
}

GameObject* hitTest(GameObject& object, Vec2 point) {
    if (const auto* group = running<CanvasGroup>(object); group && !group->pBlocksTouches)
        return nullptr;
    const auto* rect = object.Get<RectTransform>();
    const bool inside = rect && rect->Contains(point);
    // Without a clip the walk goes on, since children may lie outside their parent's rectangle.
    if (!inside && running<Clip>(object))
        return nullptr;

    std::vector<GameObject*> children = object.Children();
    std::ranges::reverse(children);
    for (GameObject* child : children)
        if (GameObject* hit = isPart(*child) ? hitTest(*child, point) : nullptr)
            return hit;
    // Asked after the children, because they are drawn over it.
    const auto* graphic = inside ? running<Graphic>(object) : nullptr;
    return graphic && graphic->pCatchesTouches ? &object : nullptr;
}

} // namespace

Canvas& Canvas::Create(std::string name, int order, GameObject* parent) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.Add<RectTransform>().Place(Anchor::Center, {}, Screen::Size);
    auto& canvas = object.Add<Canvas>();
    canvas.pOrder = order;
    return canvas;
}

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> canvases = Registry<Canvas>::All();
    // The id settles ties, as this sort does not keep equal elements in order: (5, id 9), (5, id
    // 3), (1, id 12) become ids 12, 3, 9.
    std::ranges::sort(canvases, {},
                      [](const Canvas* canvas) { return std::pair(canvas->pOrder, canvas->InstanceId()); });
    return canvases;
}

void Canvas::Draw(const Painter& painter) const {
    std::vector<const Renderer*> effects;
    drawObject(Object(), painter, effects);
    SortForDrawing(effects);
    for (const Renderer* effect : effects)
        drawEffect(*effect, painter);
}

GameObject* Canvas::HitTest(Vec2 screenPoint) const {
    return hitTest(Object(), screenPoint);
}

void Canvas::OnEnable() {
    Registry<Canvas>::Add(*this);
}

void Canvas::OnDisable() {
    Registry<Canvas>::Remove(*this);
}

GameObject* HitTestInterface(Vec2 screenPoint) {
    std::vector<Canvas*> canvases = Canvas::Sorted();
    std::ranges::reverse(canvases);
    for (const Canvas* canvas : canvases)
        if (GameObject* hit = canvas->HitTest(screenPoint))
            return hit;
    return nullptr;
}

} // namespace Engine
