#include "content/layouts/Interface.hpp"
#include "content/layouts/kit/Kit.hpp"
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
};

constexpr std::array Slots{
    SlotRow{EquipLayer::Weapon, "武器：未装備"}, SlotRow{EquipLayer::Helm, "頭：未装備"},
    SlotRow{EquipLayer::Armor, "胴：未装備"},    SlotRow{EquipLayer::Legs, "脚：未装備"},
    SlotRow{EquipLayer::Acc1, "装飾：未装備"},   SlotRow{EquipLayer::Acc2, "装飾：未装備"},
};

constexpr float SlotHeight = 96;
constexpr float NameHeight = 48;
constexpr Vec2 EquipWindow{DialogWidth, WindowChrome + NameHeight + Slots.size() * SlotHeight};

void slotLine(CanvasEquip& screen_, Box box_, const SlotRow& row_) {
    Box line = box_.Group("Slot" + std::to_string(static_cast<int>(row_.layer)));
    LineButton(line).pOnClick = [&screen_, layer = row_.layer] { screen_.OnSelectEquip(layer); };
    AssetButton& icon = PictureCell(line.CutLeft(line.Size().y, 16));
    Icon(line.CutRight(32), Skin("ArrowRight"));
    screen_.pSlots.push_back({row_.layer, row_.emptyCaption, &icon, &Label(line)});
}

CanvasEquipSelector& equipSelector() {
    auto& picker = NewScreen<CanvasEquipSelector>("CanvasEquipSelector", CanvasOrder::Picker);
    Box body = Window(picker, "装備の変更", [&picker] { picker.OnCloseCanvas(); });
    const Box footer = Footer(body);
    TextButton(footer.Column(0, 2), "外す", [&picker] { picker.OnDelete(); });
    picker.pButtonDoneText = &CaptionOf(TextButton(
        footer.Column(1, 2), "装備", [&picker] { picker.OnDone(); }, Tone::Primary));
    picker.pContainers = &BagBrowser(body);
    picker.pItemDetailOrg = &DetailPane(Box(*picker.pContainers->pItemContainer->pList->Object().Parent()));
    return picker;
}

} // namespace

void BuildEquipScreens(CanvasControl& hud_) {
    auto& screen = NewScreen<CanvasEquip>("CanvasEquip", CanvasOrder::Equipment);
    Box body = Window(
        screen, "装備", [&screen] { screen.OnCloseCanvas(); }, EquipWindow);
    screen.pTextName = &Label(body.CutTop(NameHeight, 0), "", Theme::Large, Theme::Heading, Anchor::Top);
    for (const SlotRow& row : Slots)
        slotLine(screen, body.CutTop(SlotHeight, 0), row);

    screen.pCanvasEquipSelector = &equipSelector();
    screen.pCanvasParty = hud_.pCanvasParty;
    hud_.pCanvasParty->pCanvasEquip = &screen;
}

} // namespace Deepcall::Layout
