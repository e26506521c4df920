#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace Deepcall {

/// Shows or hides the object that a control lies on. A control that its screen does not have is left alone.
inline void SetShown(const Component* control_, bool shown_) {
    if (control_)
        control_->Object().SetActive(shown_);
}

/// The same for the group that a control lies in.
inline void SetGroupShown(const Component& control_, bool shown_) {
    control_.Object().Parent()->SetActive(shown_);
}

inline void SetInteractable(Button* button_, bool interactable_) {
    if (button_)
        button_->pInteractable = interactable_;
}

} // namespace Deepcall
