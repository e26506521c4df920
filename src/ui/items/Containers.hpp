#pragma once

#include "masterdata/Defines.hpp"
#include "ui/items/ItemContainer.hpp"

namespace Deepcall {

class ButtonHeroForSelector;
class SkillContainer;

/// The strip of heroes, the worn piece and the bags, over the grid that shows what the chosen one holds.
/// Its owner sets the fields and calls `Redraw`.
class Containers : public Component {
public:
    using OnSelect = Action;

    Ref<ListView> pList;
    Template pButtonHeroForSelectorPrefab;
    Ref<ItemContainer> pItemContainer;
    Ref<SkillContainer> pSkillContainer;
    Ref<Text> pTextTitle;

    Master::Item::Category pCategory = Master::Item::Category::None;
    /// Lists the heroes too, and only usable items.
    bool pIsShortcut = false;
    int pShortcutIndex = -1;
    /// Lists what `pHeroId` wears on `pEquipLayer` too.
    bool pIsEquip = false;
    Defines::EquipLayer pEquipLayer = Defines::EquipLayer::None;
    std::int64_t pHeroId = 0;
    WeaponFilter pWCategories;
    /// The title follows the selection.
    bool pIsDispContainerName = false;
    OnSelect pSelectCallback;

    /// -1 for none.
    std::int64_t pSelectedContainerId = -1;
    std::int64_t pSelectedHeroId = -1;

    void Redraw();
    void Clear();
    void SelectHero(std::int64_t hero_id_, const ButtonHeroForSelector& button_, bool sound_);
    void SelectCurrentEquip(const AssetButton& cell_, bool sound_);
    void SelectContainer(const AssetButton& cell_, std::int64_t container_id_, bool sound_);

private:
    void addHeroes();
    void addWornItem();
    void addBags();
    GameItemPtr wornItem() const;
    void moveCursor(const Component& entry_, bool sound_, bool skills_);
    /// In place of the item grid.
    void showSkills(bool skills_);
};

} // namespace Deepcall
