#include "ui/kit/ListView.hpp"

namespace Deepcall {

void ListView::Clear() {
    Deselect();
    for (GameObject* child : pListContent->Object().Children()) {
        if (child != &pCursor->Object())
            child->Destroy();
    }
    fitContent();
}

void ListView::Select(const Component& entry_) {
    RectOf(*pCursor).SetSize(RectOf(entry_).Size());
    pCursor->MoveTo(entry_.Object().LocalPosition());
    pScroll->Reveal(RectOf(entry_));
}

GameObject& ListView::append(const Template& prefab_) {
    const Vec2 position = PositionOf(Count());
    GameObject& entry = prefab_.Instantiate(&pListContent->Object());
    RectOf(entry).SetAnchors(Anchor::TopLeft, Anchor::TopLeft).SetAnchoredPosition(position);
    pCursor->Object().SetAsLastSibling();
    fitContent();
    return entry;
}

void ListView::fitContent() {
    pListContent->SetSize(pGeometry.ContentSize(pListFrame->Width(), Count()));
    SetShown(pEmptyHint, Count() == 0);
}

} // namespace Deepcall
