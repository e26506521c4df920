/*
 * Drives the dialogs in which the player chooses goods to sell, a soul, a portrait or a name, and
 * checks what reaches the callback given to each. The selling callback of the fixture records the
 * quantity and also takes it out of the stack, so the picker has to follow a bag that changes
 * under it. The last test leaves the dialogs for a bare item grid on a canvas of its own, where a
 * long press opens the same sort of overlay and pauses the game.
 */
#include "content/layouts/kit/Kit.hpp"
#include "support/UiTest.hpp"
#include "ui/dialogs/CanvasAvatarSelector.hpp"
#include "ui/dialogs/CanvasInputName.hpp"
#include "ui/dialogs/CanvasItemSelector.hpp"
#include "ui/dialogs/CanvasSettingNum.hpp"

namespace Deepcall::Testing {
namespace {

class PickerTest : public UiTest {
protected:
    static CanvasItemSelector& Picker() { return *Director().pCanvasItemSelector; }

    void VisitBuyer() {
        Picker().ShowForBuyer([this](std::int64_t id, std::int64_t count) {
            const GameItemPtr item = Data().GetItem(id);
            mSold.push_back(count);
            item->pStack -= count;
            // A stack sold out leaves the data altogether, which forces the picker to find another
            // selection.
            if (item->pStack <= 0)
                Data().RemoveItem(item);
            return true;
        });
    }

    std::vector<std::int64_t> mSold;
};

// Of 40 stones, 2 and then the remaining 38 are sold. That removes the stack, and the selection
// lands on the dagger rather than on the locked moss. The dagger then goes with a single press,
// without the quantity step.
TEST_F(PickerTest, TheQuantityRepeatsAfterASecondAndTheLastSaleMovesOn) {
    const GameItemPtr stones = Give(Resource::Stone, 40);
    Give(Resource::Moss)->pLock = true;
    const GameItemPtr dagger = Give(Master::Weapon::Type::Dagger);
    VisitBuyer();
    Choose(stones);
    Press("売却");
    EXPECT_FALSE(FindControl("Entry")) << "the selection cannot change under the stepper";
    // Let go before a full second, the button counts as one step, from 1 to 2.
    Hold(*GetControl("NumUp").object, 0.9f);
    Wait(1);
    Press("決定");
    Press("売却");
    // Two seconds are enough for the repeat to run up to the 38 that are left, where it stops.
    Hold(*GetControl("NumUp").object, 2);
    Press("決定");
    EXPECT_EQ(Picker().pContainers->pItemContainer->pSelectedItemId, dagger->id);

    Press("売却");
    EXPECT_THAT(mSold, ElementsAre(2, 38, 1));
    Press("Close");
}

TEST_F(PickerTest, LockedAndRareGoodsAreNotSoldUnasked) {
    const GameItemPtr locked = Give(Resource::Stone, 2);
    const GameItemPtr rare = Give(Resource::ThinLeather);
    locked->pLock = true;
    VisitBuyer();
    Choose(locked);
    Press("売却");
    Press("最大");
    Press("決定");
    EXPECT_THAT(ReadMessages(), HasSubstr("ロックしているアイテムは売れません"));

    Choose(rare);
    for (const char* answer : {"いいえ", "はい"}) {
        // Looked at before each answer: the first pass shows that the locked stones stayed, the
        // second that いいえ sold nothing.
        EXPECT_THAT(mSold, IsEmpty());
        Press("売却");
        Press("決定");
        Answer(answer);
    }
    EXPECT_THAT(mSold, ElementsAre(1));
    Press("Close");
}

TEST_F(PickerTest, ARefusedSoulLeavesThePickerOpen) {
    const GameItemPtr stone = Give(Resource::Stone);
    const GameItemPtr soul = GameItem::CreateWithSoul(Master::Enemy::Type::Rat, Bag());
    int offers = 0;
    // Refuses the first soul and accepts the second. The result decides whether the picker closes.
    Picker().ShowForSoul([&](std::int64_t) { return ++offers == 2; });
    Choose(stone);
    Press("魂セット");
    // A stone holds no soul and must not reach the callback. Had it counted as an offer, the first
    // press with the soul would already close the picker.
    EXPECT_EQ(offers, 0);
    Choose(soul);
    Press("魂セット");
    EXPECT_TRUE(Picker().IsShown());
    Press("魂セット");
    EXPECT_FALSE(Picker().IsShown());
}

TEST_F(PickerTest, PortraitsAreOfferedInTheirOwnOrder) {
    using Avatar = Master::Avatar::Type;
    Data().pAvatars = {Avatar::EnemyRat, Avatar::HeroFighter};
    std::optional<Avatar> chosen;
    Director().pCanvasAvatarSelector->Show([&](Avatar type) { chosen = type; });
    // Entries count from 0. The rat was put first into pAvatars but is found second, so the list
    // does not keep the order in which portraits were gained.
    Press("Entry", 1);
    EXPECT_EQ(chosen, Avatar::EnemyRat);
}

TEST_F(PickerTest, AJapaneseNameIsComposedAndCountedInCharacters) {
    std::string name;
    CanvasInputName& dialog = *Director().pCanvasInputName;
    dialog.pCallback = [&](const std::string& typed) { name = typed; };
    dialog.Object().SetActive(true);
    Press("決定");
    EXPECT_TRUE(dialog.IsRunning()) << "an empty name is refused";

    // Text still being composed is shown at once but is not part of the name: only what is typed
    // afterwards arrives in the callback.
    Input::Current().Send(Input::Composing{"ゆうしゃ"});
    Step();
    EXPECT_TRUE(Shows("ゆうしゃ"));
    Type("勇者アレクサンドリア");
    Press("決定");
    // Ten characters were typed and eight are kept. In UTF-8 each of these takes three bytes, so a
    // limit counted in bytes would cut elsewhere.
    EXPECT_EQ(name, "勇者アレクサンド");
    EXPECT_FALSE(dialog.IsRunning());
}

TEST_F(PickerTest, ALongPressInAPlainGridOpensTheDetailOnce) {
    Give(Resource::Stone);
    const GameItemPtr moss = Give(Resource::Moss);
    GameObject& canvas = Layout::ScreenCanvas("Chest", CanvasOrder::Screen, true);
    ItemContainerSimple& grid = Layout::PlainItemGrid(Layout::Box(canvas));
    canvas.SetActive(true);
    std::vector<std::int64_t> selected;
    grid.SetSelectCallback([&](std::int64_t id) { selected.push_back(id); });

    grid.Redraw(Bag()->id, Category::None, false, {}, 2);
    grid.Redraw(Bag()->id, Category::None, false, {}, 1);
    grid.SelectAssetIndex(0);
    EXPECT_THAT(selected, ElementsAre(moss->id));

    Hold(CellOf(moss).Object(), 1);
    EXPECT_EQ(grid.pSelectedIndex, 1);
    // A detail opened twice would hold two pauses, and the one Close below would leave the second
    // for TearDown to report.
    EXPECT_EQ(Pauses(), 1);
    EXPECT_FALSE(FindControl("装備する"));
    Press("Close");
}

} // namespace

} // namespace Deepcall::Testing
