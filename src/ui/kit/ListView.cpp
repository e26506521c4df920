/*
 * Runs a list in one of two modes that share geometry, cursor and empty hint. Added entries are
 * real children of the content, counted by ChildCount; a windowed list keeps a few entries and
 * reuses them as moveWindow follows the scrolling. Clear leaves either mode, and mWindow tells
 * which one is on.
 */
#include "ui/kit/ListView.hpp"

#include "engine/ui/Button.hpp"

#include <cmath>

namespace Deepcall {

void ListView::Clear() {
    // Dropped first, so that Count goes back to counting children and the scroll handler has no
    // window to move.
    mWindow.reset();
    pScroll->pOnScroll = {};
    Deselect();
    pVacancies->DestroyChildren();
    for (GameObject* child : pListContent->Object().Children()) {
        if (child != &pCursor->Object() && child != pVacancies)
            child->Destroy();
    }
    fitContent();
}

void ListView::ShowWindow(int count_, const Template& prefab_, EntryFill fill_) {
    Clear();
    mWindow = Window{.count = std::max(count_, 0), .prefab = prefab_, .fill = std::move(fill_)};
    // The content gets its full height before moveWindow reads how far it has scrolled.
    fitContent();
    pScroll->pOnScroll = [this] { moveWindow(); };
    moveWindow();
}

GameObject* ListView::Shown(int index_) const {
    if (!mWindow || mWindow->entries.empty() || index_ < 0)
        return nullptr;
    const std::size_t slot = static_cast<std::size_t>(index_) % mWindow->entries.size();
    // The slot alone is not proof: with 6 entries, indexes 2 and 8 share slot 2, so the recorded
    // index must match too.
    return mWindow->shown[slot] == index_ ? mWindow->entries[slot].Get() : nullptr;
}

GameObject& ListView::Reveal(int index_) {
    if (!mWindow || Count() == 0)
        throw std::logic_error("only a windowed list with entries reveals an index");
    const int index = std::clamp(index_, 0, Count() - 1);
    if (!Shown(index)) {
        // Its row to the top of the view, where the window then shows it.
        const int row = index / pGeometry.Columns(pListFrame->Width());
        const float depth = pGeometry.margin.y + pGeometry.pitch.y * static_cast<float>(row);
        pScroll->ScrollBy({0, depth - scrolledDepth()});
    }
    // The entry must be in the window by now, which relies on ScrollBy having run moveWindow
    // through pOnScroll.
    GameObject& entry = *Shown(index);
    pScroll->Reveal(RectOf(entry));
    return entry;
}

void ListView::ShowVacancies(int capacity_) {
    // With 3 entries and a capacity of 5, this marks places 3 and 4. The marks are children of
    // pVacancies, so Count does not change.
    for (int index = Count(); index > 0 && index < capacity_; ++index)
        place(pVacancyPrefab, *pVacancies, index);
}

void ListView::Select(const Component& entry_) {
    // Sized before MoveTo, which works out its pop from the cursor's size.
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
    // Count is read before the new child exists, so it is the new entry's zero-based index.
    GameObject& entry = place(prefab_, pListContent->Object(), Count());
    pCursor->Object().SetAsLastSibling();
    fitContent();
    return entry;
}

// Index i always lives in slot i modulo the number of entries, so scrolling by a row refills just
// the entries that left the view. With 6 entries in one column and first at 5, slots 5, 0, 1, 2,
// 3, 4 show 5 to 10; at 6, only slot 5 changes, from 5 to 11.
void ListView::moveWindow() {
    if (!mWindow || mWindow->count == 0)
        return;
    Window& window = *mWindow;
    const float width = pListFrame->Width();
    const int perRow = pGeometry.Columns(width);
    const float pitch = pGeometry.pitch.y;
    const float viewHeight = RectOf(*pListContent->Object().Parent()).LocalRect().Size().y;

    // Enough rows for a view that shows part of one at either end.
    const int rows = static_cast<int>(std::ceil(viewHeight / pitch)) + 1;
    const auto wanted = static_cast<std::size_t>(std::min(window.count, rows * perRow));
    // The pool grows when the view does and never shrinks before Clear.
    if (window.entries.size() < wanted) {
        while (window.entries.size() < wanted)
            window.entries.emplace_back(&window.prefab.Instantiate(&pListContent->Object()));
        // Their number decides which entry shows which index.
        window.shown.assign(wanted, -1);
        pCursor->Object().SetAsLastSibling();
    }

    const int size = static_cast<int>(window.entries.size());
    const int firstRow = static_cast<int>(std::floor((scrolledDepth() - pGeometry.margin.y) / pitch));
    // There are never more entries than count, so the upper bound is not negative, and at the end
    // of the list the window stops at the last index.
    const int first = std::clamp(firstRow * perRow, 0, window.count - size);
    for (int index = first; index < first + size; ++index) {
        const auto slot = static_cast<std::size_t>(index % size);
        if (window.shown[slot] == index)
            continue;
        // Recorded before the fill, so Shown already answers for this index while fill runs.
        window.shown[slot] = index;
        GameObject& entry = *window.entries[slot];
        // A finger held on it pressed another entry, which is not the one it now shows.
        for (Button* button : entry.GetAllInChildren<Button>())
            button->DropClick();
        RectOf(entry).SetAnchors(Anchor::TopLeft, Anchor::TopLeft).SetAnchoredPosition(PositionOf(index));
        Call(window.fill, entry, index);
    }
}

// Both tops are taken in the view's coordinates: a content top at 610 and a view top at 200 give
// 410.
float ListView::scrolledDepth() const {
    const float top = pListContent->Object().LocalPosition().y + pListContent->LocalRect().max.y;
    return top - RectOf(*pListContent->Object().Parent()).LocalRect().max.y;
}

void ListView::fitContent() {
    pListContent->SetSize(pGeometry.ContentSize(pListFrame->Width(), Count()));
    SetGroupShown(*pEmptyHint, Count() == 0);
}

} // namespace Deepcall
