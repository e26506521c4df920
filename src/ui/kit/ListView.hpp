#pragma once

#include "engine/ui/ScrollView.hpp"
#include "ui/kit/ListGeometry.hpp"

#include <optional>
#include <vector>

namespace Deepcall {

/// A scrolling list, grid or strip with a selection cursor and a hint for when it is empty. It lies on its frame,
/// and is rebuilt by `Clear` and an `Add` per entry, or by `ShowWindow`; it keeps its scroll position until it is
/// hidden.
class ListView : public Component {
public:
    /// Makes an entry of a windowed list show the entry of that index.
    using EntryFill = std::function<void(GameObject& entry_, int index_)>;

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

    /// In place of `Clear` and an `Add` per entry, for a vertical list that may be too long to build: only as many
    /// entries are made from `prefab_` as the frame can show at once, and as the list scrolls, `fill_` gives each
    /// one that comes into view the index it now shows. The cost is the same at any length.
    void ShowWindow(int count_, const Template& prefab_, EntryFill fill_);
    /// Of a windowed list: the object that shows that entry while it is in view, else none.
    GameObject* Shown(int index_) const;
    /// Of a windowed list: scrolls that entry into view, and answers the object that shows it.
    GameObject& Reveal(int index_);

    /// After the last `Add`: marks the free places of a list that holds up to `capacity_`. An empty one has its hint.
    void ShowVacancies(int capacity_);
    /// After the last `Add`: more room to scroll into, below the entries.
    void Lengthen(float extra_) { pListContent->SetSize(pListContent->Size() + Vec2{0, extra_}); }

    /// Of a windowed list, all that it lists.
    int Count() const { return mWindow ? mWindow->count : pListContent->Object().ChildCount() - FixedChildren; }
    /// The `T` of every entry that has one, in order; of a windowed list, those that are made, in no order.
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

    /// The entries of a windowed list. Entry `k` shows the index in view that leaves `k` when divided by their number.
    struct Window {
        int count = 0;
        Template prefab;
        EntryFill fill;
        std::vector<Ref<GameObject>> entries;
        /// For each entry, the index that it shows; -1 before it shows any.
        std::vector<int> shown;
    };

    GameObject& place(const Template& prefab_, GameObject& parent_, int index_) const;
    GameObject& append(const Template& prefab_);
    void fitContent();
    /// Brings the entries of a windowed list to where the content has scrolled.
    void moveWindow();
    /// How far the top of the content lies above the top of the view.
    float scrolledDepth() const;

    std::optional<Window> mWindow;
};

} // namespace Deepcall
