#pragma once

#include "masterdata/Defines.hpp"
#include "ui/items/ItemDetail.hpp"
#include "ui/kit/ListView.hpp"
#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

class ButtonHeroForSelector;
class Hero;

/// The popup that describes one item, and can compare it with what each hero wears. Call `Build`, then `Show`.
class CanvasItemDetail : public MenuScreen {
public:
    using OnEquip = std::function<void(std::int64_t hero_id_, Defines::EquipLayer layer_, std::int64_t item_id_)>;

    Ref<ItemDetail> pItemDetail;
    /// The worn piece.
    Ref<ItemDetail> pItemDetailOrg;
    Ref<Button> pButtonCompareAcc1;
    Ref<Button> pButtonCompareAcc2;
    Ref<Button> pButtonEquip;
    /// The row of heroes.
    Ref<ListView> pList;
    Ref<Text> pTextHeroName;
    /// The frame round one pane, and that round a comparison.
    Ref<GameObject> pSingleWindow;
    Ref<GameObject> pCompareWindow;
    /// -1 for none.
    std::int64_t pSelectedHeroId = -1;

    void Build(std::int64_t item_id_, bool compare_, OnEquip callback_ = {});
    void Show() { open(); }
    /// Compares in the slot of the item's category.
    void Compaire();
    void CompaireAcc1(bool sound_) { compareIn(Defines::EquipLayer::Acc1, sound_); }
    void CompaireAcc2(bool sound_) { compareIn(Defines::EquipLayer::Acc2, sound_); }
    void SelectHero(std::int64_t hero_id_, ButtonHeroForSelector* button_, bool sound_);
    void Equip() { Call(mCallback, pSelectedHeroId, mLayer, mItemId); }

private:
    void listHeroes();
    void compareIn(Defines::EquipLayer layer_, bool sound_);
    void redrawWornPiece(const Hero& hero_);

    std::int64_t mItemId = 0;
    Defines::EquipLayer mLayer = Defines::EquipLayer::None;
    OnEquip mCallback;
    Ref<ButtonHeroForSelector> mSelectedButton;
};

} // namespace Deepcall
