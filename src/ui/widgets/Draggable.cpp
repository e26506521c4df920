/*
 * Lifts an element out of its list for a drag and settles it at the end. OnBeginDrag leaves a
 * placeholder behind, OnDrag follows the pointer, and OnEndDrag destroys the element or puts it
 * back under pParentToReturnTo. A DropZone can change that parent, which counts only if its OnDrop
 * runs before OnEndDrag.
 */
#include "ui/widgets/Draggable.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace Deepcall {

void Draggable::OnBeginDrag(const PointerEvent&) {
    pParentToReturnTo = Object().Parent();
    mPlaceHolder = &pPlaceholder.Instantiate(pParentToReturnTo);
    mPlaceHolder->GetOrAdd<RectTransform>().SetSize(RectOf(*this).Size());
    auto& room = mPlaceHolder->GetOrAdd<LayoutElement>();
    room.pPreferredSize = Object().GetOrAdd<LayoutElement>().pPreferredSize;
    room.pFlexibleSize = {};
    // Takes the element's own place in the list, so it must be read before the element changes
    // parent below.
    mPlaceHolder->SetSiblingIndex(Object().SiblingIndex());

    Object().SetParent(pParentToReturnTo->Parent(), Keep::World);
    // The element lies under the pointer and would otherwise take the touches meant for what is
    // beneath it.
    Object().GetOrAdd<CanvasGroup>().pBlocksTouches = false;
    Call(pOnDragBegan);
}

void Draggable::OnDrag(const PointerEvent& event_) {
    Object().SetPosition(event_.position);
    Call(pOnDragging);
}

void Draggable::OnEndDrag(const PointerEvent& event_) {
    // The callback may rebuild the list, and so destroy the placeholder.
    const OnDropped dropped = pOnDropped;
    const bool taken = !event_.cancelled && dropped && dropped(*this);
    if (taken || !mPlaceHolder || mPlaceHolder->IsDestroyed())
        Object().Destroy();
    else
        putBack();
    // Comes after putBack, which still reads the placeholder's index.
    if (GameObject* placeholder = std::exchange(mPlaceHolder, {}))
        placeholder->Destroy();
    Call(pOnReleased);
}

void Draggable::putBack() {
    Object().SetParent(pParentToReturnTo, Keep::World);
    Object().SetSiblingIndex(mPlaceHolder->SiblingIndex());
    Object().Get<CanvasGroup>()->pBlocksTouches = true;
}

void DropZone::OnDrop(const PointerEvent& event_) {
    if (auto* draggable = event_.dragged ? event_.dragged->Get<Draggable>() : nullptr)
        draggable->pParentToReturnTo = &Object();
}

} // namespace Deepcall
