/*
 * Tries alchemy, cooking, carpentry and the farm plot. For the first three, a test gives
 * ingredients and unlocks, opens the screen, picks a line by its shown name and compares bag and
 * gold. The farm tests lay a plot near the leader, tap it to open its screen, and set the growth
 * in the farm's data instead of waiting for it. Live data and save are checked apart: a harvest
 * reaches the save at once, a brewed potion does not.
 */
#include "engine/base/Random.hpp"
#include "engine/render/Camera.hpp"
#include "masterdata/Plant.hpp"
#include "town/TownTest.hpp"
#include "town/screens/CanvasCooking.hpp"
#include "town/screens/GoodsLine.hpp"
#include "ui/kit/ListView.hpp"
#include "world/objects/Drops.hpp"

namespace Deepcall::Testing {
namespace {

using Addon = Master::Addon::Type;

class CraftTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        CompleteTown();
    }

    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const GoodsLine* line : Scene::FindRunning<ListView>()->Entries<GoodsLine>())
            names.push_back(line->pTextName->pText);
        return names;
    }

    static constexpr glm::ivec2 Plot{48, 69};

    void LayPlot() {
        GameItem::CreateWithAddonNoStack(Addon::Farm, 1, Data().GetHouseFloorContainer())->pLocation = {Plot, 0};
        JumpTo(0, 50, 68);
    }

    // The tap point is worked out from the camera's view, so a frame is run first to bring that up
    // to date; the one after lets the tap be handled before the caller looks.
    void TapPlot() {
        Step();
        Tap(Director().pCamera->WorldToScreen(CellCenter(Plot)));
        Step();
    }
};

std::string nameOf(Master::Item::Kind kind_) {
    return GameItem::GetNameStatic(kind_.category, kind_.model);
}

TEST_F(CraftTest, AlchemyPaysUntilSomethingRunsOut) {
    Give(Res::Moss, 6);
    Data().pAlchemyUnlocks = {Res::FastPotion, Res::HealPotion};
    Data().pGold = 60;
    TalkTo(Who::Alchemist);
    EXPECT_THAT(Listed(), ElementsAre(nameOf(Res::FastPotion), nameOf(Res::HealPotion)));
    EXPECT_FALSE(IsEnabled("作成する"));
    Press(nameOf(Res::FastPotion));
    EXPECT_FALSE(IsEnabled("作成する"));

    Press(nameOf(Res::HealPotion));
    for (int press = 0; press < 3; ++press)
        Press("作成する");
    // Each potion takes two moss and 30G. Two presses use up the 60G and four moss, and the third
    // is refused for want of gold though two moss remain.
    EXPECT_EQ(Bags::Count(Res::HealPotion), 2);
    EXPECT_EQ(Data().pGold, 0);
    EXPECT_TRUE(Shows(" ・" + nameOf(Res::Moss) + " × 2 (2)"));
    // Neither the 60G set above nor the brewing was saved, so the save still holds the starting
    // 100G.
    EXPECT_EQ(Saved().pGold, 100);
}

TEST_F(CraftTest, FullBagsRefuseEvenWhatWouldStack) {
    Give(Res::Moss, 2);
    Give(Res::HealPotion, 1);
    Data().pAlchemyUnlocks = {Res::HealPotion};
    // The new potion would stack onto the one in the bag, and paying two moss would use up all
    // there is, yet a full bag is refused before anything is taken.
    FillBags(1);
    TalkTo(Who::Alchemist);
    Press(nameOf(Res::HealPotion));
    Press("作成する");
    EXPECT_THAT(FeedLines(), Contains("バッグに空きがありません！"));
    EXPECT_EQ(Data().pGold, 100);
    EXPECT_EQ(Bags::Count(Res::Moss), 2);
}

TEST_F(CraftTest, DishesAreListedInTableOrderAndCostNoGold) {
    Give(Res::Wheat, 1);
    Data().pCookingUnlocks = {Res::Steak, Res::Bread};
    Data().pGold = 0;
    Director().pCanvasCooking->Show();
    EXPECT_THAT(Listed(), ElementsAre(nameOf(Res::Bread), nameOf(Res::Steak)));
    Press(nameOf(Res::Bread));
    EXPECT_FALSE(Shows("費用"));
    Press("料理する");
    EXPECT_EQ(Bags::Count(Res::Bread), 1);
    EXPECT_EQ(Bags::Count(Res::Wheat), 0);
    EXPECT_FALSE(IsEnabled("料理する"));
}

TEST_F(CraftTest, TheCarpenterBuildsAChestAndRemembersHisTab) {
    Give(Res::Log, 4);
    Give(Res::Stringy, 2);
    Data().pAddonUnlocks = {Addon::FenceWood, Addon::WoodenChest, Addon::FloorWood, Addon::WallStuccoShort};
    Data().pGold = 200;
    TalkTo(Who::Carpenter);
    Press("木箱");
    // Changing the tab drops the selection made on the other one, so the button is off until a
    // line is picked again.
    Press("壁・柵");
    EXPECT_THAT(Listed(), ElementsAre("木の柵", "漆喰の壁：低"));
    EXPECT_FALSE(IsEnabled("作成する"));
    Press("Close");
    TalkTo(Who::Carpenter);
    EXPECT_THAT(Listed(), Contains("木の柵"));

    Press("収納");
    Press("木箱");
    Press("作成する");
    // The chest costs just what was given, 200G, four logs and two of the other material, so the
    // three amounts add up to 0.
    EXPECT_EQ(Data().pGold + Bags::Count(Res::Log) + Bags::Count(Res::Stringy), 0);
    EXPECT_TRUE(Data().GetItemContainer(Data().FindItemInBag(GameItem::Category::Addon, Addon::WoodenChest)->id));
}

TEST_F(CraftTest, APlotIsSownGrowsAndIsHarvestedOntoTheGround) {
    LayPlot();
    Give(Res::SeedCarrot, 2);
    TapPlot();
    EXPECT_FALSE(FindControl("植える"));
    Press(nameOf(Res::SeedCarrot));
    // With these two draws the crop is to yield two seeds, apart from the one that sowing takes
    // from the bag.
    Random::Rules().Script({49, 49});
    Press("植える");
    const FarmGrowPtr farm = Data().GetFarm(Plot.x, Plot.y);
    EXPECT_EQ(farm->pSeedCount, 2);
    EXPECT_EQ(Bags::Count(Res::SeedCarrot), 1);
    const GameObject& view = *Scene::Find(FarmGrow::ViewName(Plot.x, Plot.y));
    EXPECT_EQ(view.ChildCount(), 1);

    farm->pGrowCount = 1;
    TapPlot();
    EXPECT_TRUE(Shows("-- 育成中 : 1/2 --"));
    EXPECT_FALSE(IsEnabled("収穫する"));
    Press("Close");

    farm->pIsComplete = true;
    // Clears the ground first, so that the list below holds just the harvest: one carrot and the
    // two seeds.
    Director().pDrops->Clear();
    TapPlot();
    Press("収穫する");
    std::vector<Res> dropped;
    for (const GameItemPtr& item : Data().GetGroundContainer()->GetItems())
        dropped.push_back(Res{item->pModel});
    EXPECT_THAT(dropped, ElementsAre(Res::Carrot, Res::SeedCarrot, Res::SeedCarrot));
    EXPECT_EQ(view.ChildCount(), 0);
    EXPECT_FALSE(Saved().GetFarm(Plot.x, Plot.y)->HasPlant());
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(CraftTest, AHarvestLyingInTheSaveIsThrownAgainAtTheNextStart) {
    LayPlot();
    const FarmGrowPtr farm = Data().GetAndCreateFarm(Plot.x, Plot.y);
    farm->Reset(static_cast<int>(Master::Plant::Type::Potato));
    farm->pSeedCount = 3;
    farm->pIsComplete = true;
    TapPlot();
    Press("収穫する");

    // Starts again from the save, where the plot is already bare and the harvest waits to be
    // thrown.
    Start();
    EXPECT_FALSE(Data().GetFarm(Plot.x, Plot.y)->HasPlant());
    // A copy of the list, since the loop picks the drops up as it walks from one to the next.
    const std::vector<Ref<Drop>> drops = Director().pDrops->GetList();
    for (const Ref<Drop>& drop : drops) {
        Leader().Object().SetPosition(drop->pDropTo);
        Wait(0.6f);
    }
    EXPECT_EQ(Bags::Count(Res::Potato), 1);
    EXPECT_EQ(Bags::Count(Res::SeedPotato), 3);
}

TEST_F(CraftTest, ALuckyHarvestFindsAGem) {
    LayPlot();
    // A draw of 1 misses the gem and 0 finds it. The miss runs first, so the saved count goes from
    // 0 to 1. Each value is scripted a hundred times, so that the gem's draw gets it without its
    // place in the order being known.
    for (const double draw : {1, 0}) {
        const FarmGrowPtr farm = Data().GetAndCreateFarm(Plot.x, Plot.y);
        farm->Reset(0);
        farm->pIsComplete = true;
        TapPlot();
        // The crop's landing spot is drawn first.
        for (int draws = 0; draws < 100; ++draws)
            Random::Rules().Script({draw});
        Press("収穫する");
        // Uses up what the harvest left over, or the next round would still be decided by this
        // round's draws.
        while (Random::Rules().ScriptedLeft() > 0)
            Random::Range(0, 2);
        EXPECT_EQ(Saved().pGems, draw == 0 ? 1 : 0);
    }
    EXPECT_THAT(FeedLines(), Contains("ジェムを発見した！"));
}

} // namespace
} // namespace Deepcall::Testing
