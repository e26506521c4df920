#pragma once

#include "masterdata/Weapon.hpp"
#include "ui/kit/ListView.hpp"
#include "ui/widgets/AssetButton.hpp"

#include <optional>

namespace Deepcall {

/// The weapon categories that may be chosen; none lets everything through.
using WeaponFilter = std::optional<Master::View<Master::Weapon::Category>>;

/// Whether the weapon is of one of the categories. Every job can wield the slime rod.
bool FitsCategories(const GameItem& weapon_, Master::View<Master::Weapon::Category> categories_);

/// The items of one container as cells, with one selected. Those that the filters refuse are dimmed.
class ItemGrid : public Component {
public:
    using Category = Master::Item::Category;

    Ref<Text> pTextTitle;
    Ref<ListView> pList;
    /// 0 for none.
    std::int64_t pSelectedItemId = 0;
    Ref<AssetButton> pSelectedController;

    virtual void Clear();
    void HideSelectCursor();
    /// Sorts the container itself, and redraws with nothing selected.
    void Sort();

protected:
    struct Query {
        std::int64_t containerId = -1;
        Category category = Category::None;
        bool usableOnly = false;
        WeaponFilter weaponFilter;

        bool Accepts(const GameItem& item_) const;
    };

    void rebuild(Query query_);
    void select(AssetButton& controller_, std::int64_t id_);
    void setTitle(std::string title_);
    /// Gives a cell that can be chosen its callbacks.
    virtual void bind(AssetButton& controller_, int index_) = 0;

    Query mParam;
};

} // namespace Deepcall
