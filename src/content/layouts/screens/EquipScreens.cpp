/*
 * Builds the equipment screen with its six slot lines and the picker for a new item, then links
 * them with the party screen. Each slot line sends its layer to OnSelectEquip() and leaves its
 * controls in pSlots. BuildEquipScreens() writes through hud_.pCanvasParty, which
 * BuildHeroScreens() sets, so the hero screens have to be built first.
 */
#include "content/layouts/Interface.hpp"
#include "content/layouts/kit/Kit.hpp"
#include "core/state/GameItem.hpp"
#include "engine/assets/Assets.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/screens/CanvasEquip.hpp"
#include "ui/screens/CanvasEquipSelector.hpp"
#include "ui/screens/CanvasParty.hpp"

namespace Deepcall::Layout {
namespace {

using Defines::EquipLayer;

struct SlotRow {
    EquipLayer layer;
    const char* emptyCaption;
    /// The item whose shadow stands in the empty cell.
    const char* shadow;
};

// The order here is the order of the lines on the screen, from the top down.
constexpr std::array Slots{
    SlotRow{EquipLayer::Weapon, "武器：未装備", "Longsword"}, SlotRow{EquipLayer::Helm, "頭：未装備", "IronHelm"},
    SlotRow{EquipLayer::Armor, "胴：未装備", "IronArmor"},    SlotRow{EquipLayer::Legs, "脚：未装備", "IronLegs"},
    SlotRow{EquipLayer::Acc1, "装飾：未装備", "SilverRing"},  SlotRow{EquipLayer::Acc2, "装飾：未装備", "GoldNecklace"},
};

// Six lines take 720 of the 1020 - 92 = 928 units of the body, which leaves 208 for the wearer and
// the gap below it. A seventh line would not fit.
constexpr float SlotHeight = 120;
constexpr Color ShadowTint{0.6f, 0.5f, 0.45f, 0.3f};

void slotLine(CanvasEquip& screen_, Box box_, const SlotRow& row_) {
    Box line = box_.Group("Slot" + std::to_string(static_cast<int>(row_.layer)));
    // Narrows `line` to its padding, so it has to come before the cuts: the cell below is a square
    // of the height that remains.
    LineButton(line).pOnClick = [&screen_, layer = row_.layer] { screen_.OnSelectEquip(layer); };
    AssetButton& icon = PictureCell(line.CutLeft(line.Size().y));
    Icon(line.CutRight(32), Skin("ArrowRight"));
    Image& shadow = Icon(Box(icon), Assets::LoadSprite(GameItem::AtlasName, row_.shadow));
    shadow.pColor = ShadowTint;
    screen_.pSlots.push_back({row_.layer, row_.emptyCaption, &icon, &shadow, &Label(line, "", Theme::Large)});
}

void wearer(CanvasEquip& screen_, Box box_) {
    const NicheControls niche = Niche(box_.CutLeft(NicheSize.x));
    screen_.pImageHero = &niche.figure;
    screen_.pTextJob = &niche.caption;
    const Box plate = Panel(box_).Inset(Theme::Gap);
    screen_.pTextName = &Label(plate.Row(0, 2, 0), "", Theme::Large, Theme::Plain, Anchor::Center);
    Rule(plate);
    Hint(plate.Row(1, 2, 0), "変更する部位をタップ");
}

CanvasEquipSelector& equipSelector() {
    auto& picker = NewScreen<CanvasEquipSelector>("CanvasEquipSelector", CanvasOrder::Picker);
    // The longer overload of Window() is used so that closing runs OnCloseCanvas(). The shorter
    // one would only call Hide().
    Box body = Window(picker, "装備の変更", [&picker] { picker.OnCloseCanvas(); });
    const Box footer = Footer(body);
    TextButton(footer.Column(0, 2), "外す", [&picker] { picker.OnDelete(); });
    picker.pButtonDoneText = &CaptionOf(TextButton(
        footer.Column(1, 2), "装備", [&picker] { picker.OnDone(); }, Tone::Primary));
    picker.pContainers = &BagBrowser(body);
    // The pane is placed in the parent of the bag's list, so BagBrowser() must have filled
    // pContainers by now.
    picker.pItemDetailOrg = &DetailPane(Box(*picker.pContainers->pItemContainer->pList->Object().Parent()));
    return picker;
}

} // namespace

void BuildEquipScreens(CanvasControl& hud_) {
    auto& screen = NewScreen<CanvasEquip>("CanvasEquip", CanvasOrder::Equipment);
    Box body = Window(screen, "装備", [&screen] { screen.OnCloseCanvas(); });
    wearer(screen, body.CutTop(NicheSize.y));
    for (const SlotRow& row : Slots)
        slotLine(screen, body.CutTop(SlotHeight, 0), row);

    screen.pCanvasEquipSelector = &equipSelector();
    screen.pCanvasParty = hud_.pCanvasParty;
    hud_.pCanvasParty->pCanvasEquip = &screen;
}

} // namespace Deepcall::Layout
