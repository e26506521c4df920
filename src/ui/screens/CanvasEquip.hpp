#pragma once

#include "masterdata/Defines.hpp"
#include "ui/widgets/AssetButton.hpp"

namespace Deepcall {

class AtlasAttachImage;
class CanvasEquipSelector;
class CanvasParty;
class Hero;

/// The six pieces that a hero wears. It opens over the party screen, whose pause it shares.
class CanvasEquip : public Component {
public:
    struct Slot {
        Defines::EquipLayer layer;
        std::string emptyCaption;
        Ref<AssetButton> icon;
        /// Shown in the cell while it is empty.
        Ref<Image> shadow;
        Ref<Text> caption;
    };

    Ref<CanvasEquipSelector> pCanvasEquipSelector;
    Ref<CanvasParty> pCanvasParty;
    Ref<Text> pTextName;
    Ref<Text> pTextJob;
    Ref<AtlasAttachImage> pImageHero;
    std::vector<Slot> pSlots;
    bool pBackToParty = false;

    void RedrawWithHero(std::int64_t id_);
    void OnSelectEquip(Defines::EquipLayer layer_);
    void OnCloseCanvas();

private:
    static void redrawSlot(const Slot& slot_, const Hero& hero_);

    std::int64_t mHeroId = 0;
};

} // namespace Deepcall
