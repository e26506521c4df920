#pragma once

#include "masterdata/Item.hpp"
#include "masterdata/Sound.hpp"
#include "ui/kit/MenuScreen.hpp"

#include <optional>
#include <vector>

namespace Deepcall {

class ItemDetail;
class ListView;
struct GoodsLine;

/// What alchemy, cooking and carpentry share: a list of recipes, the chosen one's needs and a button that makes one
/// unit into the bags. Making does not save.
class RecipeScreen : public MenuScreen {
public:
    using Kind = Master::Item::Kind;

    Ref<ListView> pList;
    Ref<ItemDetail> pItemDetail;
    /// On only while the chosen recipe can be paid for.
    Ref<Button> pButtonMake;

    void Show();
    void Refresh();
    void OnPushedLine(const GoodsLine& line_, Kind product_);
    void OnPushedMake();

protected:
    struct Craft {
        bool costsGold = true;
        Master::Sound::Type madeSound = Master::Sound::Type::UIDone;
        std::string_view madeLine = "アイテムを作成してバッグに入れました";
    };

    RecipeScreen() = default;
    explicit RecipeScreen(Craft craft_) : mCraft(craft_) {}

private:
    /// In display order.
    virtual std::vector<Kind> listProducts() const = 0;

    void dispDetail(Kind product_);

    Craft mCraft;
    std::optional<Kind> mSelected;
};

} // namespace Deepcall
