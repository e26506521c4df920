/*
 * Builds the blacksmith's workshop and its two pickers, one for the material and one for the soul.
 * The workshop is cut from both ends: the choices of hero and equipment come off the top, two
 * workbenches off the bottom, and the detail pane takes the middle that remains. Helpers that get
 * a `Box&` use up the caller's box, so the order of the calls is the layout. The three screens are
 * built independently and stored in the director.
 */
#include "content/layouts/town/TownScreens.hpp"
#include "town/screens/CanvasEnhance.hpp"
#include "town/screens/CanvasSoulSelector.hpp"
#include "town/screens/CanvasStoneSelect.hpp"
#include "town/talk/Speaker.hpp"

namespace Deepcall::Layout {
namespace {

constexpr ListGeometry HeroStrip{{60, 64}, {8, 2}, SelectionCursor::ForCells, true};
constexpr ListGeometry EquipStrip{{64, 64}, {3, 8}, SelectionCursor::ForCells, true};
// The rims that List() puts around its scroll area, 4 above and 4 below.
constexpr float StripRims = 8;
// The strips take 64 + 2 * 2 + 8 = 76 and 64 + 2 * 8 + 8 = 88 units, which leaves 72 for their two
// headings. A change to either geometry has to be matched here.
constexpr float ChoicesHeight = 236;
constexpr float WorkbenchHeight = 96;
constexpr float ActionWidth = 200;
constexpr float AnvilWidth = 120;
constexpr float SlotSize = 76;
constexpr float LevelFontSize = 48;
constexpr float MaterialLineHeight = 80;
// One line more than StoneCount, for the iron that comes before the stones.
constexpr Vec2 StoneWindow{DialogWidth, WindowChrome + 124 + MaterialLineHeight*(CanvasStoneSelect::StoneCount + 1)};

ListView& strip(Box& body_, std::string heading_, ListGeometry geometry_, std::string hint_, EntryBuilder entry_) {
    Heading(body_.CutTop(Theme::LabelHeight, 0), std::move(heading_));
    // A strip shows a single row, so its well is as high as one cell with its margins and rims.
    const float height = geometry_.pitch.y + 2 * geometry_.margin.y + StripRims;
    return List(body_.CutTop(height, 0), geometry_, std::move(hint_), std::move(entry_));
}

/// A finger's width, and so a little wider than the pitch: neighbours share their borders.
void heroButton(Box entry_) {
    // `entry_` still has the old size after this, so the next line takes a new box from the
    // object.
    RectOf(entry_.Object()).SetSize(Vec2{Theme::TouchSize});
    FurnishHeroButton(Box(entry_.Object()));
}

void smithInNiche(Box box_) {
    const NicheControls niche = Niche(box_.At(Anchor::Bottom, NicheSize));
    niche.figure.pAtlasName = "Npc";
    niche.figure.Change(Master::Npc::Names[Master::Npc::Type::Blacksmith], "D2");
    niche.caption.pText = Speaker::Blacksmith;
}

/// Takes a headed panel off the bottom of a body.
Box workbench(Box& body_, std::string heading_) {
    // Cutting from the bottom, the panel must go first to end up below its heading. A second call
    // then stacks its bench above the first.
    const Box bench = body_.CutBottom(WorkbenchHeight, 0);
    Heading(body_.CutBottom(Theme::LabelHeight, 0), std::move(heading_));
    return Panel(bench);
}

void soulBench(CanvasEnhance& screen_, Box box_) {
    screen_.pButtonAddSlot =
        &TextButton(box_.CutRight(ActionWidth), "スロット追加", [&screen_] { screen_.OnClickAddSlot(); });
    // Gets all the room left of the button before the slots are cut from it, so the hint and the
    // slots lie in the same place.
    screen_.pTextNoSlot = &Hint(box_, "スロットがありません");
    for (std::size_t index = 0; index < screen_.pSlots.size(); ++index) {
        // The names count from 1, while OnClickSlot() gets the index from 0. `index` is captured
        // by value, as the loop's variable is gone by the time of a click.
        Button& button = BlankButton(box_.CutLeft(SlotSize), "Slot" + std::to_string(index + 1),
                                     [&screen_, index] { screen_.OnClickSlot(index); });
        const Box face = Frame(Box(button).Inset({8, 6, 8, 10}), "Well");
        // The icon and the caption for a free slot fill the same face.
        screen_.pSlots[index] = {&button, &Icon(face),
                                 &Label(face, "空き", Theme::Small, Theme::Muted, Anchor::Center)};
    }
}

void anvil(CanvasEnhance& screen_, Box box_) {
    screen_.pButtonEnhance = &TextButton(
        box_.CutRight(ActionWidth), "強化する", [&screen_] { screen_.OnClickEnhance(); }, Tone::Primary);
    Icon(box_.CutLeft(AnvilWidth), Skin("EmblemAnvil"));
    screen_.pTextEnhanceLevel = &Label(box_, "", LevelFontSize, Theme::Heading, Anchor::Center);
}

CanvasEnhance& blacksmith() {
    auto& screen = NewScreen<CanvasEnhance>("CanvasEnhance");
    Box body = Window(screen, "鍛冶屋", [&screen] { screen.Hide(); });
    Box choices = body.CutTop(ChoicesHeight);
    // The smith is cut off before the strips, which then share only the width beside him.
    smithInNiche(choices.CutRight(NicheSize.x));
    screen.pHeroList = &strip(choices, "仲間を選ぶ", HeroStrip, "", heroButton);
    screen.pEquipList = &strip(choices, "装備品を選ぶ", EquipStrip, "何も装備していません", FurnishCell);
    // Comes before the anvil because the benches stack upwards: the soul slots stand at the
    // bottom, the level above them.
    soulBench(screen, workbench(body, "魂のスロット"));
    anvil(screen, workbench(body, "強化レベル"));
    // Takes whatever the cuts have left, so it has to stay last.
    screen.pItemDetail = &DetailPane(body);
    return screen;
}

CanvasStoneSelect::StoneLine materialLine(CanvasStoneSelect& picker_, Box& list_, std::size_t index_) {
    const Box place = list_.CutTop(MaterialLineHeight, 0);
    // Drawn in the list's box and not in the group, so it stays visible when the line's own object
    // is hidden.
    Backdrop(place.Inset(2), "Vacancy");
    Box box = place.Group("Material" + std::to_string(index_));
    Button& button = LineButton(box);
    button.pOnClick = [&picker_, index_] { picker_.OnPushedButton(index_); };
    Image& image = Icon(box.CutLeft(Theme::TouchSize, 12));
    // The cut piece is dropped on purpose: this only keeps the right-hand text off the edge.
    box.CutRight(Theme::Gap, 0);
    return {&button, &Label(box.Column(0, 2)), &Label(box.Column(1, 2), "", Theme::Small, Theme::Good, Anchor::Right),
            &image};
}

CanvasStoneSelect& stonePicker() {
    auto& picker = NewScreen<CanvasStoneSelect>("CanvasStoneSelect", CanvasOrder::Picker);
    Box body = Window(picker, "強化の材料", StoneWindow);
    Keeper(body, Master::Npc::Type::Blacksmith, "どの材料で強化するくま？\n特別な石は、１個で足りるくま！");
    Box list = Panel(body);
    // The iron has index 0 and the stones follow from 1, so pLines[0] reports 1 to
    // OnPushedButton(). The handler has to count the same way.
    const CanvasStoneSelect::StoneLine iron = materialLine(picker, list, 0);
    iron.image->pSprite = ItemIcon(Master::Resource::Type::Iron);
    picker.pButtonIron = iron.button;
    picker.pTextNameIron = iron.name;
    for (std::size_t index = 0; index < picker.pLines.size(); ++index)
        picker.pLines[index] = materialLine(picker, list, index + 1);
    return picker;
}

CanvasSoulSelector& soulPicker() {
    auto& picker = NewScreen<CanvasSoulSelector>("CanvasSoulSelector", CanvasOrder::Picker);
    Box body = Window(picker, "捧げる魂");
    picker.pButtonSelect = &MainButton(Footer(body), "捧げる", [&picker] { picker.OnPushedSelect(); });
    picker.pContainers = &BagBrowser(body);
    return picker;
}

} // namespace

void BuildBlacksmithScreens(DirectorMain& director_) {
    director_.pCanvasEnhance = &blacksmith();
    director_.pCanvasStoneSelect = &stonePicker();
    director_.pCanvasSoulSelector = &soulPicker();
}

} // namespace Deepcall::Layout
