#include "ui/kit/ListView.hpp"

namespace Deepcall {

void ListView::Clear() {
    Deselect();
    pVacancies->DestroyChildren();
    for (GameObject* child : pListContent->Object().Children()) {
        if (child != &pCursor->Object() && child != pVacancies)
            child->Destroy();
    }
    fitContent();
}

void ListView::ShowVacancies(int capacity_) {
    for (int index = Count(); index > 0 && index < capacity_; ++index)
        place(pVacancyPrefab, *pVacancies, index);
}

void ListView::Select(const Component& entry_) {
    RectOf(*pCursor).SetSize(RectOf(entry_).Size());
    pCursor->MoveTo(entry_.Object().LocalPosition());
    pScroll->Reveal(RectOf(entry_));
}

GameObject& ListView::place(const Template& prefab_, GameObject& parent_, int index_) const {
    GameObject& object = prefab_.Instantiate(&parent_);
    RectOf(object).SetAnchors(Anchor::TopLeft, Anchor::TopLeft).SetAnchoredPosition(PositionOf(index_));
    return object;
}

GameObject& ListView::append(const Template& prefab_) {
    GameObject& entry = place(prefab_, pListContent->Object(), Count());
    pCursor->Object().SetAsLastSibling();
    fitContent();
    return entry;
}

void ListView::fitContent() {
    pListContent->SetSize(pGeometry.ContentSize(pListFrame->Width(), Count()));
    SetGroupShown(*pEmptyHint, Count() == 0);
}

} // namespace Deepcall
