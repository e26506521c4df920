/*
 * Works out what a finger could touch on the interface, and turns names and objects into taps.
 * Shown objects are walked canvas by canvas, and a control counts when a hit test at one of a few
 * points in its visible part leads back to it. The lookups by name build on `Controls`, while
 * `reach` takes an object and scrolls until it can be touched. The scene is read afresh at each
 * call, so a `Control` may be out of date after the next frame.
 */
#include "support/Stage.hpp"

#include "engine/base/Screen.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Text.hpp"

namespace Deepcall::Testing {
namespace {

/// Visits the active objects of the canvases, back to front.
void forEachShown(const std::function<void(GameObject&)>& visit) {
    for (Canvas* canvas : Canvas::Sorted())
        canvas->Object().Walk([&](GameObject& object) {
            // Walking a canvas also passes through canvases nested in it; the check leaves their
            // objects to them, so none is visited twice.
            if (object.IsActiveInHierarchy() && object.GetInParents<Canvas>() == canvas)
                visit(object);
        });
}

/// The part of an object's rectangle that neither the screen's edge nor a clip cuts off.
Rect unclipped(const GameObject& object) {
    const auto* rect = object.Get<RectTransform>();
    Rect area = rect ? rect->ScreenRect().Intersection({{}, Screen::Size}) : Rect{};
    // Starts at the parent: an object's own `Clip` does not cut the object itself.
    for (const GameObject* above = object.Parent(); above; above = above->Parent())
        if (above->Get<Clip>())
            area = area.Intersection(RectOf(*above).ScreenRect());
    return area;
}

bool isControl(const GameObject& object) {
    return object.Get<PressHandler>() != nullptr;
}

/// Whether a touch that hits `hit` goes to `control`, or to the control that `control` is a part of.
bool reaches(const GameObject* hit, const GameObject& control) {
    while (hit && hit != &control && !isControl(*hit))
        hit = hit->Parent();
    // A control must itself be the first one met on the way up, so a button inside a pressable row
    // takes the touch from the row. Any other object is reached by a hit on something in it, or
    // when it is part of the control that was hit, such as a label on a button.
    return hit && (isControl(control) ? hit == &control : hit->IsWithin(control) || control.IsWithin(*hit));
}

std::optional<Vec2> touchPointOf(const GameObject& control) {
    const Rect area = unclipped(control);
    if (area.IsEmpty())
        return std::nullopt;
    // The centre comes first, then points a tenth in from each side, for a control that is partly
    // covered. An area 200 wide and 100 high at the origin is tried at (100, 50), then (20, 50).
    for (const Vec2& share : {Vec2{0.5f, 0.5f}, {0.1f, 0.5f}, {0.9f, 0.5f}, {0.5f, 0.1f}, {0.5f, 0.9f}})
        if (const Vec2 point = area.min + area.Size() * share; reaches(HitTestInterface(point), control))
            return point;
    return std::nullopt;
}

const Text* shownText(const GameObject& object) {
    const auto* text = object.Get<Text>();
    return text && text->IsRunning() && !text->pText.empty() && text->pColor.a > 0 ? text : nullptr;
}

std::vector<std::string> captionsOf(GameObject& control) {
    std::vector<std::string> captions;
    control.Walk([&](const GameObject& part) {
        // Leaves out the texts of a control nested in this one.
        if (const Text* text = shownText(part); text && reaches(&part, control))
            captions.push_back(text->pText);
    });
    return captions;
}

} // namespace

std::vector<Stage::Control> Stage::Controls() const {
    std::vector<Control> controls;
    forEachShown([&controls](GameObject& object) {
        if (const std::optional<Vec2> point = isControl(object) ? touchPointOf(object) : std::nullopt) {
            const std::vector<std::string> captions = captionsOf(object);
            const auto* button = object.Get<Button>();
            controls.push_back(
                {&object, captions.empty() ? "" : captions.front(), *point, !button || button->pInteractable});
        }
    });
    return controls;
}

std::optional<Stage::Control> Stage::FindControl(std::string_view name, int skip) const {
    // Only a match counts `skip` down, as it stands last in the condition; with 1, the second
    // match is returned.
    for (const Control& control : Controls())
        if ((control.object->pName == name || std::ranges::count(captionsOf(*control.object), name) > 0) && skip-- == 0)
            return control;
    return std::nullopt;
}

bool Stage::CanPress(std::string_view name) const {
    const std::optional<Control> control = FindControl(name);
    return control && control->enabled;
}

Stage::Control Stage::GetControl(std::string_view name, int skip) const {
    std::optional<Control> control = FindControl(name, skip);
    if (!control)
        throw std::runtime_error(fmt::format("no control \"{}\" can be touched", name));
    return std::move(*control);
}

void Stage::Press(std::string_view name, int skip) {
    Tap(GetControl(name, skip).point);
}

void Stage::Press(GameObject& control) {
    Tap(reach(control));
}

void Stage::Hold(GameObject& control, float seconds) {
    Tap(reach(control), static_cast<int>(seconds / Time::Delta()));
}

Vec2 Stage::reach(GameObject& control) {
    constexpr int MostTurns = 400;
    // The frames run below may destroy the control, so `held` is checked before `control` is used
    // again.
    const Ref<GameObject> held = &control;
    for (int turn = 0; turn < MostTurns && held && held->IsActiveInHierarchy(); ++turn) {
        if (const std::optional<Vec2> point = touchPointOf(control))
            return *point;
        const auto* view = control.GetInParents<ScrollView>();
        if (!view)
            break;
        const Vec2 middle = RectOf(*view).ScreenRect().Center();
        const Vec2 away = RectOf(control).ScreenRect().Center() - middle;
        // With the view's middle at y 500 and the control at 900, `away.y` is 400 and the wheel
        // turns by 0.5, towards the start. Sideways the sign is reversed, as a list starts at the
        // left.
        send(Input::Wheel{middle, (view->pVertical ? away.y : -away.x) > 0 ? 0.5f : -0.5f});
    }
    throw std::runtime_error(fmt::format("the control \"{}\" cannot be touched", held ? held->pName : "(destroyed)"));
}

std::vector<std::string> Stage::VisibleTexts() const {
    std::vector<std::string> texts;
    forEachShown([&texts](const GameObject& object) {
        // There is no hit test here, so a text covered by another canvas still counts.
        if (const Text* text = shownText(object); text && !unclipped(object).IsEmpty())
            texts.push_back(text->pText);
    });
    return texts;
}

bool Stage::Shows(std::string_view text) const {
    return std::ranges::any_of(VisibleTexts(),
                               [text](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

} // namespace Deepcall::Testing
