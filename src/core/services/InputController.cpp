/*
 * Follows a single finger from press to release, and each frame derives a direction or a tap from
 * it. A press is tracked only if the interface, the shortcut band and the placed items all leave
 * it alone. World distances decide what is a drag, screen distances whether the finger is resting.
 */
#include "core/services/InputController.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/AddonTouch.hpp"
#include "core/services/AppUtility.hpp"
#include "engine/base/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Pointer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/hud/CanvasControl.hpp"

namespace Deepcall {
namespace {

constexpr float DragDistance = 0.2f; ///< World units.
constexpr float RestingPixels = 1;

Vec2 toWorld(Vec2 screen_pos_) {
    return DirectorMain::Instance().pCamera->ScreenToWorld(screen_pos_);
}

bool isInShortcutBand(Vec2 screen_pos_) {
    const CanvasControl& hud = *DirectorMain::Instance().pCanvasControl;
    // Converts pixels to the HUD's units before comparing: y = 100 on a screen 1000 high is 80 in
    // a HUD 800 high.
    return screen_pos_.y / Screen::Height * hud.pRectTransform->Height() < hud.pShortcutRectTransform->Height();
}

} // namespace

bool InputController::IsPointerOverUIObject(Vec2 screen_position_) {
    return HitTestInterface(screen_position_) != nullptr;
}

void InputController::Update() {
    // Both results are rebuilt each frame, which is what limits a tap to one.
    mDir = Defines::Direction::None;
    mTouch = false;
    // Forgets the finger, so one held through a pause has to be lifted and pressed again.
    if (DirectorMain::Instance().isPause())
        return mFingerId.reset();

    const std::vector<Touch>& touches = Input::Current().Touches();
    if (!mFingerId) {
        const auto fresh = std::ranges::find(touches, TouchPhase::Began, &Touch::phase);
        if (fresh != touches.end())
            begin(*fresh);
        return;
    }
    const auto tracked = std::ranges::find(touches, *mFingerId, &Touch::fingerId);
    if (tracked == touches.end())
        mFingerId.reset();
    else if (tracked->IsOver())
        end(tracked->position);
    else if (tracked->phase != TouchPhase::Began)
        drag(tracked->position);
}

void InputController::begin(const Touch& touch_) {
    const Vec2 world = toWorld(touch_.position);
    // The item check comes last because it can open screens and change the view mode.
    if (IsPointerOverUIObject(touch_.position) || isInShortcutBand(touch_.position) ||
        checkAddonTouch(touch_.position, world))
        return;
    mFingerId = touch_.fingerId;
    mTouchPos = world;
    mLastMousePos = touch_.position;
    mDragged = false;
}

void InputController::drag(Vec2 screen_pos_) {
    const Vec2 world = toWorld(screen_pos_);
    mDragged = mDragged || Distance(mTouchPos, world) >= DragDistance;
    if (!mDragged)
        return;
    // A resting finger keeps its last direction. Its world position shifts whenever the camera
    // moves, so judging it anew could turn the hero.
    if (Distance(screen_pos_, mLastMousePos) >= RestingPixels) {
        mLastMousePos = screen_pos_;
        const Defines::Direction direction = AppUtility::VectorToDirection(world - mTouchPos);
        if (direction != Defines::Direction::None) {
            // Later turns are measured from here. After a drag from (5, 5) to (7, 5), moving on to
            // (7, 5.3) reads as up, though from the start it would still be right.
            mTouchPos = world;
            mLastDir = direction;
        }
    }
    mDir = mLastDir;
}

void InputController::end(Vec2 screen_pos_) {
    mFingerId.reset();
    // The distance is checked again because the finger may have jumped in its last frame, without
    // a `drag`.
    mTouch = !mDragged && Distance(mTouchPos, toWorld(screen_pos_)) < DragDistance;
}

} // namespace Deepcall
