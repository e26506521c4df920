#pragma once

#include "ui/kit/Controls.hpp"

#include <vector>

namespace Deepcall {

/// A button of an on-screen pad. It is pressed while a finger is down on the pad and one is over the button.
class PadButton : public Component, public HoverHandler {
public:
    const Sprite* pressedSprite = nullptr;
    Action onButtonDown;
    Action onButtonUp;

    bool isButtonDown() const { return mIsButtonDown; }
    void OnGroupPointerDown();
    void OnGroupPointerUp();

    void Start() override;
    void OnPointerEnter(const PointerEvent& event_) override;
    void OnPointerExit(const PointerEvent& event_) override;

private:
    void updateState();

    Ref<Image> mImage;
    const Sprite* mNotPressedSprite = nullptr;
    bool mIsButtonDown = false;
    bool mIsPointerDown = false;
    int mPointersIn = 0;
};

/// A pad: it drives the buttons of its own kind on and under its object.
template <std::derived_from<PadButton> ButtonKind>
class PadGroup : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event_) override {
        mPointerList.push_back(event_.pointerId);
        for (ButtonKind* button : Object().template GetAllInChildren<ButtonKind>())
            button->OnGroupPointerDown();
    }

    void OnPointerUp(const PointerEvent& event_) override {
        if (const auto found = std::ranges::find(mPointerList, event_.pointerId); found != mPointerList.end())
            mPointerList.erase(found);
        if (!mPointerList.empty())
            return;
        for (ButtonKind* button : Object().template GetAllInChildren<ButtonKind>())
            button->OnGroupPointerUp();
    }

private:
    std::vector<int> mPointerList;
};

// Two kinds, so that pads can overlap without disturbing each other.
class SlidableButton : public PadButton {};
class SlidableCrossButton : public PadButton {};
using SlidableButtonGroup = PadGroup<SlidableButton>;
using SlidableCrossButtonGroup = PadGroup<SlidableCrossButton>;

} // namespace Deepcall
