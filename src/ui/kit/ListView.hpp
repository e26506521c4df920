#pragma once

#include "engine/ui/ScrollView.hpp"
#include "ui/kit/ListGeometry.hpp"

#include <vector>

namespace Deepcall {

/// A scrolling list, grid or strip with a selection cursor and a hint for when it is empty. It lies on its frame,
/// and is rebuilt by `Clear` and an `Add` per entry; it keeps its scroll position until it is hidden.
class ListView : public Component {
public:
    ListGeometry pGeometry;
    Ref<RectTransform> pListFrame;
    Ref<RectTransform> pListContent;
    Ref<ScrollView> pScroll;
    Ref<SelectionCursor> pCursor;
    Ref<Text> pEmptyHint;
    Template pLinePrefab;
    /// In the content, behind the entries: holds the marks of the places that are still free.
    Ref<GameObject> pVacancies;
    Template pVacancyPrefab;

    /// Destroys the entries and hides the cursor.
    void Clear();
    /// Appends an entry, made from `pLinePrefab` or from another template, and answers its `T`.
    template <class T>
    T& Add() {
        return Add<T>(pLinePrefab);
    }
    template <class T>
    T& Add(const Template& prefab_) {
        return *append(prefab_).Get<T>();
    }

    /// After the last `Add`: marks the free places of a list that holds up to `capacity_`. An empty one has its hint.
    void ShowVacancies(int capacity_);
    /// After the last `Add`: more room to scroll into, below the entries.
    void Lengthen(float extra_) { pListContent->SetSize(pListContent->Size() + Vec2{0, extra_}); }

    int Count() const { return pListContent->Object().ChildCount() - FixedChildren; }
    /// The `T` of every entry that has one, in order.
    template <class T>
    std::vector<T*> Entries() const {
        std::vector<T*> entries;
        for (const GameObject* child : pListContent->Object().Children()) {
            if (T* entry = child->Get<T>())
                entries.push_back(entry);
        }
        return entries;
    }
    /// In the content.
    Vec2 PositionOf(int index_) const { return pGeometry.EntryCenter(pListFrame->Width(), index_); }

    /// Puts the cursor on an entry and scrolls it into view. Silent.
    void Select(const Component& entry_);
    void Deselect() { pCursor->Hide(); }

    void OnDisable() override { pScroll->ScrollToStart(); }

private:
    /// The vacancies and the cursor.
    static constexpr int FixedChildren = 2;

    GameObject& place(const Template& prefab_, GameObject& parent_, int index_) const;
    GameObject& append(const Template& prefab_);
    void fitContent();
};

} // namespace Deepcall
