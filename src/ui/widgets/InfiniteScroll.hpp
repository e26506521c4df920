#pragma once

#include "ui/kit/Controls.hpp"

#include <deque>

namespace Deepcall {

/// For a component beside an `InfiniteScroll` that wants to see its items set up.
class IInfiniteScrollSetup {
public:
    virtual ~IInfiniteScrollSetup() = default;
    virtual void OnUpdateItem(int item_count_, GameObject& obj_) = 0;
    virtual void OnPostSetupItems() = 0;
};

/// An endless list of numbered entries, shown by a few item objects that are moved round. It is the content of the
/// scroll view that it lies in. Entry numbers can be negative.
class InfiniteScroll : public Component {
public:
    enum class Direction { Vertical, Horizontal };
    using OnItemPositionChange = std::function<void(int item_no_, GameObject& obj_)>;

    /// An object made from a template.
    Ref<RectTransform> itemPrototype;
    int instantateItemCount = 9;
    Direction direction = Direction::Vertical;
    OnItemPositionChange onUpdateItem;

    /// The size of an entry along the list.
    float ItemScale() const;
    /// The part of a vector that runs along the list, and back: x, or y downward.
    float Along(Vec2 vector_) const { return direction == Direction::Horizontal ? vector_.x : -vector_.y; }
    Vec2 ToVector(float along_) const {
        return direction == Direction::Horizontal ? Vec2{along_, 0} : Vec2{0, -along_};
    }

    void RefreshList();

    void Start() override;
    void Update() override;

private:
    void place(RectTransform& item_, int item_no_) const;
    void renumber(RectTransform& item_, int item_no_) const;

    std::deque<Ref<RectTransform>> itemList;
    /// The entry that the first item shows.
    int currentItemNo = 0;
};

} // namespace Deepcall
