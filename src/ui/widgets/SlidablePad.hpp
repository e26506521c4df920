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
    void UpdateState();

    Ref<Image> image;
    const Sprite* notPressedSprite = nullptr;
    bool mIsButtonDown = false;
    bool isPointerDown = false;
    int mPointersIn = 0;
};

/// A pad: it drives the buttons of its own kind on and under its object.
template <std::derived_from<PadButton> ButtonKind>
class PadGroup : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event_) override {
        pointerList.push_back(event_.pointerId);
        for (ButtonKind* button : Object().template GetAllInChildren<ButtonKind>())
            button->OnGroupPointerDown();
    }

    void OnPointerUp(const PointerEvent& event_) override {
        if (const auto found = std::ranges::find(pointerList, event_.pointerId); found != pointerList.end())
            pointerList.erase(found);
        if (!pointerList.empty())
            return;
        for (ButtonKind* button : Object().template GetAllInChildren<ButtonKind>())
            button->OnGroupPointerUp();
    }

private:
    std::vector<int> pointerList;
};

// Two kinds, so that pads can overlap without disturbing each other.
class SlidableButton : public PadButton {};
class SlidableCrossButton : public PadButton {};
using SlidableButtonGroup = PadGroup<SlidableButton>;
using SlidableCrossButtonGroup = PadGroup<SlidableCrossButton>;

} // namespace Deepcall
