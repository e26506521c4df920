#pragma once

#include "core/state/GameItem.hpp"
#include "ui/kit/MenuScreen.hpp"

#include <array>

namespace Deepcall {

class AssetButton;
class ButtonHeroForSelector;
class Hero;
class ItemDetail;
class ListView;

/// The blacksmith's screen: a piece that a hero wears is enhanced, given soul slots, and has souls set and removed.
/// While an advert runs, and until its outcome has been read, the screen ignores its controls.
class CanvasEnhance : public MenuScreen {
public:
    struct Slot {
        Ref<Button> button;
        Ref<Image> soul;
        Ref<Text> vacant;
    };

    Ref<ListView> pHeroList;
    Ref<ListView> pEquipList; ///< Its hint says that the hero wears nothing.
    Ref<ItemDetail> pItemDetail;
    Ref<Text> pTextEnhanceLevel;
    Ref<Button> pButtonEnhance;
    std::array<Slot, GameItem::MaxSlotNum> pSlots;
    Ref<Text> pTextNoSlot;
    Ref<Button> pButtonAddSlot;

    void Show();
    void Hide();
    void Refresh();

    void OnClickEnhance();
    void OnClickAddSlot();
    void OnClickSlot(std::size_t index_);

private:
    using Material = Master::Resource::Type;

    // Choosing and drawing (CanvasEnhance.cpp)
    void selectHero(ButtonHeroForSelector& button_);
    void selectEquip(AssetButton& cell_, bool sound_);
    void redrawSelectedEquip();
    void redrawEnhanceAndSlot(const GameItem& item_);
    void clearHeroes();
    void clearEquips();
    void clearEnhance();
    /// None while no piece is chosen, or once it has broken.
    GameItemPtr selectedItem() const { return piece(mSelectedItemId); }
    /// None once it has broken. A question is answered for the piece it was asked about, by its id, whatever is
    /// selected by then.
    static GameItemPtr piece(std::int64_t item_id_);
    void refillHero();

    // Enhancing (CanvasEnhanceAttempts.cpp)
    void enhanceCore(std::int64_t item_id_, Material material_);
    void attempt(std::int64_t item_id_, Material material_);
    void attemptWithAd(std::int64_t item_id_);
    void attemptForSure(std::int64_t item_id_, std::int64_t gems_);
    void refuse(GameItem::EnhanceResult shortage_);
    void endAttempt(std::string line_);
    void successAnim(std::string success_msg_);
    void mourn(bool souls_returned_);

    // Souls (CanvasEnhanceSouls.cpp)
    void addSlot(std::int64_t item_id_);
    void removeSoul(std::int64_t item_id_, std::size_t index_);
    bool setSoul(std::int64_t item_id_, std::int64_t soul_id_);

    Ref<Hero> mSelectedHero;
    Ref<ButtonHeroForSelector> mLastHeroButton;
    std::int64_t mSelectedItemId = 0;
    Ref<AssetButton> mSelectedAsset;
    bool mViewAd = false;
};

} // namespace Deepcall
