/*
 * Tests how items are priced for enhancement, how an attempt is decided and what it changes,
 * mostly on a Katana set to a chosen level. Outcomes are fixed by queueing numbers with
 * Random::Rules().Script before the call under test, so a test has to supply them in the order in
 * which the code draws them. The attempt helper provides gold, material and one draw and then
 * calls Enhance; tests that need other conditions call the item or the game data directly.
 */
#include "support/GameTest.hpp"

#include "engine/base/Random.hpp"
#include "masterdata/Weapon.hpp"

#include <numeric>

namespace Deepcall::Testing {
namespace {

using Attr = GameItem::Attr;
using Category = GameItem::Category;
using Material = Master::Resource::Type;
using Result = GameItem::EnhanceResult;

class EnhancementTest : public GameTest {
protected:
    // The level is written straight into the field, so no gold, material or draw is used up on the
    // way to it.
    static GameItemPtr sword(int level = 0) {
        GameItemPtr item = Give(Master::Weapon::Type::Katana);
        item->pEnhanceLevel = level;
        return item;
    }

    // Looked up by category, model and attribute, so expected values follow the master table
    // instead of being repeated in the tests.
    static const Master::EquipProperty::RollRow& row(Attr attr) {
        return Master::EquipProperty::AttrUniques[Category::Weapon][static_cast<int>(Master::Weapon::Type::Katana)]
                                                 [attr];
    }

    // Supplies what a single attempt costs, so the scripted draw decides the result and not a
    // shortage. Iron is needed in a number that depends on the level, while one piece of another
    // material is enough.
    Result attempt(const GameItemPtr& item, Material material, int draw) {
        Data().pGold = 1'000'000;
        GameItem::CreateWithResource(material, material == Material::Iron ? item->GetIronNumForEnhance() : 1, {Bag()});
        Random::Rules().Script({static_cast<double>(draw)});
        return item->Enhance(material, mMessage, false, false);
    }

    std::string mMessage;
};

TEST(EnhancementPrice, GrowsWithTheLevel) {
    // Iron is one more than the level until it stops at 10: level 6 needs 7, levels 13 to 15 need
    // 10. Gems are first asked for at level 4.
    const std::int64_t cases[][4]{// level, gold, iron, gems
                                  {0, 30, 1, 0},   {3, 150, 4, 0},     {4, 200, 5, 10},    {5, 250, 6, 10},
                                  {6, 300, 7, 20}, {13, 2000, 10, 50}, {14, 2400, 10, 60}, {15, 2800, 10, 60}};
    for (const auto& [level, gold, iron, gems] : cases) {
        // The cast is required because narrowing a 64-bit variable inside braces does not compile.
        const GameItem item{.pEnhanceLevel = static_cast<int>(level)};
        EXPECT_EQ(item.GetGoldForEnhance(), gold) << level;
        EXPECT_EQ(item.GetIronNumForEnhance(), iron) << level;
        EXPECT_EQ(item.GetGemsForEnhance(), gems) << level;
    }
}

TEST_F(EnhancementTest, TheChanceFollowsMaterialLevelAndLuck) {
    // Chances are in thousandths, and a draw succeeds when it is below the chance. With 980, a
    // draw of 979 succeeds and 980 destroys the item.
    const struct {
        Material material;
        int level, luck, chance;
    } cases[]{{Material::Iron, 2, -4, 1000},    {Material::Iron, 5, -3, 980},       {Material::Iron, 9, 4, 900},
              {Material::Iron, 30, 0, 500},     {Material::IceStone, 14, -4, 1000}, {Material::IceStone, 15, -4, 900},
              {Material::IceStone, 21, 0, 600}, {Material::IceStone, 22, 0, 500},   {Material::BlackIron, 5, 1, 880}};
    for (const auto& [material, level, luck, chance] : cases) {
        Data().pBlacksmithLuck = luck;
        EXPECT_EQ(attempt(sword(level), material, chance - 1), Result::Success) << level;
        // A chance of 1000 has no failing draw to test. Each attempt gets a new sword, since
        // success raises the level and failure destroys the item.
        if (chance < 1000) {
            EXPECT_EQ(attempt(sword(level), material, chance), Result::Destroyed) << level;
        }
    }
}

TEST_F(EnhancementTest, NothingIsTakenUnlessGoldAndMaterialBothSuffice) {
    const GameItemPtr item = sword(1);
    GameItem::CreateWithResource(Material::Iron, 1, {Bag()});
    // At level 1 the price is 60 gold and 2 iron. Both are short here, and the answer shows that
    // gold is checked first.
    Data().pGold = 59;
    EXPECT_EQ(item->Enhance(Material::Iron, mMessage, false, true), Result::GoldShort);
    Data().pGold = 60;
    EXPECT_EQ(item->Enhance(Material::Iron, mMessage, false, true), Result::MaterialShort);
    // Now 3 iron are in the bag; the attempt takes 2 and leaves 1. Gold falls from 60 to 0, so the
    // refused attempts before it cost nothing.
    GameItem::CreateWithResource(Material::Iron, 2, {Bag()});
    EXPECT_EQ(item->Enhance(Material::Iron, mMessage, false, true), Result::Success);
    EXPECT_EQ(Data().pGold, 0);
    EXPECT_EQ(CountOf(Material::Iron), 1);
    EXPECT_EQ(item->pEnhanceLevel, 2);
}

TEST_F(EnhancementTest, AShatteredItemGivesItsSoulsBack) {
    const GameItemPtr item = sword(10);
    item->pSouls = {Master::Enemy::Type::Rat, Master::Enemy::Type::Orc};
    EXPECT_EQ(attempt(item, Material::Iron, 999), Result::DestroyedSoulsReturned);
    const GameItemList left = Bag()->GetItems();
    // Exactly two entries means that the sword and the iron are gone from the bag. The assertion
    // also guards the indexing below.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(left[0]->Is(Category::Soul, Master::Enemy::Type::Rat));
    EXPECT_TRUE(left[1]->Is(Category::Soul, Master::Enemy::Type::Orc));
}

TEST_F(EnhancementTest, TheMessageSumsUpWhatWasAdded) {
    const GameItemPtr item = sword();
    item->SetAndAddAttr(Attr::HP, 1).SetAndAddAttr(Attr::Hit, 1);
    // Three increases, each of one of the item's own attributes and without a further step.
    Random::Rules().Script({3, 0, 1, 999, 0, 0, 999, 0, 1, 999});
    // The first draw is the number of increases, then each takes three draws, the middle one
    // choosing the attribute: 1 is Hit, 0 is HP. This gives Hit, HP, Hit.
    item->Enhance(Material::Iron, mMessage, true, false);

    using Master::EquipProperty::AttrName;
    const int hit = 2 * row(Attr::Hit).step;
    // Both Hit increases are merged into one entry, listed first because Hit was drawn first. Hit
    // is stored in hundredths of a percent, HP as a plain number.
    EXPECT_EQ(mMessage, fmt::format("{}が{:.2f}%、{}が{}付与されたくま！", AttrName[Attr::Hit], hit / 100.0,
                                    AttrName[Attr::HP], row(Attr::HP).step));
    EXPECT_EQ(item->pAttrVals, (std::vector<std::int64_t>{1 + row(Attr::HP).step, 1 + hit}));
    // This list keeps the order in which attributes were first increased, whereas pAttrVals keeps
    // the item's own order.
    EXPECT_EQ(item->pEnhanceAttrVals, (std::vector<std::int64_t>{hit, row(Attr::HP).step}));
}

TEST_F(EnhancementTest, ARollPassesAtItsChanceAndGivesSlotsByTheLastDraw) {
    // The last draw sets the slots: 1 gives four, 20 still three, 100 two, 300 one and 301 none.
    // Unlike an enhancement, a roll passes when its draw equals the chance.
    for (const auto& [draw, slots] : {std::pair{1, 4}, {2, 3}, {20, 3}, {100, 2}, {300, 1}, {301, 0}}) {
        // Attack at exactly its chance, with one step at exactly the step's chance; nothing else.
        Random::Rules().Script({1.0 * row(Attr::Atk).chance, 1.0 * row(Attr::Atk).stepChance, 999});
        // Every remaining attribute needs its own failing draw, or the slot draw would be used for
        // one of them.
        for (int attr = 1; attr < Master::EquipProperty::RolledCount; ++attr)
            Random::Rules().Script({999});
        Random::Rules().Script({1.0 * draw});
        const GameItemPtr item = sword();
        item->Reroll();
        EXPECT_EQ(item->pAttrVals, std::vector<std::int64_t>{row(Attr::Atk).base + row(Attr::Atk).step});
        EXPECT_EQ(item->pSlotNum, slots) << draw;
    }
}

TEST_F(EnhancementTest, BackEnhancementStopsGivingAtTheSeventhGrade) {
    const GameItemPtr item = sword();
    // With no start value, std::reduce begins at zero, so an item without attributes totals 0.
    const auto total = [&] { return std::reduce(item->pAttrVals.begin(), item->pAttrVals.end()); };
    for (int grade = 1; grade <= 8; ++grade) {
        const std::int64_t before = total();
        item->BackEnhance();
        // Grades 1 to 7 must raise the total and the eighth must not. The normal enhancement level
        // stays at 0 throughout.
        EXPECT_EQ(total() > before, grade <= 7) << grade;
    }
    EXPECT_EQ(item->pEnhanceLevel, 0);
}

TEST_F(EnhancementTest, SlotsAreAddedUpToFourForASoulSlotEach) {
    const GameItemPtr item = sword();
    // Without a soul slot in the bag the call changes nothing.
    item->AddSlot();
    EXPECT_EQ(item->pSlotNum, 0);
    GameItem::CreateWithResource(Material::SoulSlot, 5, {Bag()});
    // Four of the five calls add a slot and use one piece each; the fifth meets the limit and
    // leaves its piece unspent.
    for (int i = 0; i < 5; ++i)
        item->AddSlot();
    EXPECT_EQ(item->pSlotNum, 4);
    EXPECT_EQ(CountOf(Material::SoulSlot), 1);
}

TEST_F(EnhancementTest, TheLuckMovesByItsDraw) {
    // Columns are the old luck, the draw and the new luck. Neighbouring draws mark the borders:
    // from 0, 249 lowers it and 250 raises it; from 4, 799 gives 3 and 800 keeps 4.
    const int cases[][3]{{0, 249, -1}, {0, 250, 1}, {0, 600, 0}, {4, 19, -4}, {4, 799, 3}, {4, 800, 4}, {-4, 139, -2}};
    for (const auto& [from, draw, to] : cases) {
        Data().pBlacksmithLuck = from;
        Random::Rules().Script({static_cast<double>(draw)});
        Data().ChangeBlacksmithLuck();
        EXPECT_EQ(Data().pBlacksmithLuck, to) << from << " at " << draw;
    }
}

} // namespace
} // namespace Deepcall::Testing
