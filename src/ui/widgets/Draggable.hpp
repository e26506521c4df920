#pragma once

#include "ui/kit/Controls.hpp"

namespace Deepcall {

/// Lets an element be dragged out of a laid-out list, a placeholder keeping its place. An element whose drop is
/// taken is destroyed; any other goes back.
class Draggable : public Component, public DragHandler {
public:
    using OnDragging = Action;
    /// Answers whether the drop was taken.
    using OnDropped = std::function<bool(Draggable&)>;

    Ref<GameObject> pParentToReturnTo;
    /// An empty rectangle unless another is given.
    Template pPlaceholder{"Placeholder", [](GameObject& object) { object.Add<RectTransform>(); }};
    OnDragging pOnDragBegan;
    OnDragging pOnDragging;
    OnDropped pOnDropped;
    OnDragging pOnReleased; ///< Last of all, also after a drag that was cancelled.

    void OnBeginDrag(const PointerEvent& event_) override;
    void OnDrag(const PointerEvent& event_) override;
    void OnEndDrag(const PointerEvent& event_) override;

private:
    void putBack();

    Ref<GameObject> mPlaceHolder;
};

/// Keeps a `Draggable` that is dropped on it.
class DropZone : public Component, public DropHandler {
public:
    void OnDrop(const PointerEvent& event_) override;
};

} // namespace Deepcall
