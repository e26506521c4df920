/*
 * Checks how a hero's status is put together from base values, souls, attributes, food, buffs and
 * equipment, and how experience and saved equipment text are handled. Many tests start from round
 * base values with a single shirt, so that the expected figures can be worked out by hand.
 * RecalcStatus derives the status in use from the base. A change to the shirt shows only after
 * another recalculation, which the helper performs on each call.
 */
#include "ArenaTest.hpp"

#include "core/state/GameContainer.hpp"
#include "masterdata/Acc.hpp"
#include "masterdata/Armor.hpp"

namespace Deepcall::Testing {
namespace {

using Attr = Master::EquipProperty::Attr;
using testing::Contains;

class HeroStatus : public ArenaTest {
protected:
    /// The leader's status, from a round base and with nothing on but a shirt that holds the souls.
    const CreatureStatus& With(std::vector<Monster> souls_) {
        Disarm();
        CreatureStatus& base = *Leader().pStatusBase;
        base.pAtk = base.pDef = 100;
        base.pMaxHp = base.pMaxMp = 1000;
        base.pHpRecovTime = 4;
        // The shirt is made on the first call and reused afterwards. Later calls replace its souls
        // but keep an enhancement level or attributes that a test has put on it.
        if (!mShirt)
            mShirt = Equip(Leader(), Slot::Armor, Master::Armor::Type::Shirt);
        mShirt->pSouls = std::move(souls_);
        Leader().RecalcStatus();
        // This is a reference to the leader's live status and not a snapshot, so a test that keeps
        // it sees later changes.
        return *Leader().pStatus;
    }

    // Null until With has been called once, so a test must do that before touching the shirt.
    GameItemPtr mShirt;
};

TEST_F(HeroStatus, SoulsAddUpEachByItsOwnRule) {
    using enum Master::Enemy::Type;
    EXPECT_NEAR(With({Skeleton, Skeleton, Minotauros}).pAtk, 132, 1e-4);
    EXPECT_EQ(With({Zombie, MotherOrc, OrcLord}).pMaxHp, 1785);
    EXPECT_EQ(With({Guilotine}).pAtk, 100);
    EXPECT_EQ(With({Hornet, Hornet, Hornet}).pDropHoneyProb, 1);
    EXPECT_EQ(With({GrimReaper, AcidFang}).pPoisonAttackProb, 12);
    // From a base of 4, one of these souls brings the recovery time down to 2, but three raise it
    // to 6. Repeats are therefore not just the same effect applied again.
    EXPECT_EQ(With({OrcZombie}).pHpRecovTime, 2);
    EXPECT_EQ(With({OrcZombie, OrcZombie, OrcZombie}).pHpRecovTime, 6);
    EXPECT_EQ(With({Spider, Spider}).pResistSpiderNet, 40);
    EXPECT_EQ(With({Spider, DreadSpider}).pResistSpiderNet, 100);
    EXPECT_EQ(With({}).pResistSpiderNet, 0);
    // The level stays on the shirt for the next call. Two of these souls at level 7 then give 100
    // + 2 × 7 = 114.
    mShirt->pEnhanceLevel = 7;
    EXPECT_EQ(With({Efreet, Efreet}).pDef, 114);
}

TEST_F(HeroStatus, AttributesStopAtTheirLimits) {
    // Called for its side effect: it creates the shirt that the next line changes.
    With({});
    mShirt->SetAndAddAttr(Attr::Eva, 99900).SetAndAddAttr(Attr::HPRSpeed, 900).SetAndAddAttr(Attr::Atk, 250);
    EXPECT_EQ(With({}).pEvaInc, 95);
    EXPECT_EQ(With({}).pHpRecovTime, 0.2f);
    // An attack attribute of 250 turns 100 into 102.5, so it counts in hundredths. The two above
    // are far beyond their limits and stop at 95 and 0.2.
    EXPECT_EQ(With({}).pAtk, 102.5);
}

TEST_F(HeroStatus, DishBuffsAndDragonPowersMultiplyInTurnAndWearOff) {
    Hero& hero = Leader();
    hero.pStatusBase->pFoodType = static_cast<int>(Master::Resource::Type::MarbledSteak);
    hero.pStatusBase->pDragonPowers.emplace_back(Master::DragonPower::Type::AttackIncreace, 100, 1);
    const CreatureStatus& status = With({});
    EXPECT_EQ(status.pMaxHp, 2000);
    Give(hero, Buff::Type::Cry);
    Give(hero, Buff::Type::Fury);
    Give(hero, Buff::Type::Guard);
    Give(hero, Buff::Type::Aegis);
    hero.SpeedUp(2, 10);
    // With the buffs up the attack is 115 × 4 × 2 = 920. After the wait it is 115 × 1.5 × 2 = 345,
    // so the 115 and the last factor do not depend on the buffs that ran out. Nothing here asks
    // for a recalculation: the buffs change the status as they come and go.
    EXPECT_NEAR(status.pAtk, 115 * 4 * 2, 1e-3);
    EXPECT_NEAR(status.pDef, 110 * 2, 1e-3);
    EXPECT_EQ(hero.pWalkSpeed, 6);

    Wait(31);
    EXPECT_NEAR(status.pAtk, 115 * 1.5 * 2, 1e-3);
    EXPECT_NEAR(status.pDef, 110, 1e-3);
    EXPECT_EQ(hero.pWalkSpeed, 4);
}

TEST_F(HeroStatus, AVanishedWeaponIsForgottenWithoutDoublingTheRest) {
    With({Monster::Golem});
    // The katana is erased from the list of items while its id is still in the slot, so the
    // recalculation meets an id that leads nowhere.
    std::erase(Data().pItems, Equip(Leader(), Slot::Weapon, Master::Weapon::Type::Katana));
    Leader().RecalcStatus();
    EXPECT_EQ(Leader().GetEquipId(Slot::Weapon), 0);
    // The soul in the shirt must count once. Had the recalculation started over without clearing
    // its sums, the defence would lie above 105.
    EXPECT_EQ(Leader().pStatus->pDef, 105);
    EXPECT_EQ(Leader().pStatus->pHitProb, 0);
}

TEST_F(HeroStatus, FullBagsRefuseASwapAndARemoval) {
    const std::int64_t dagger = Leader().GetEquipId(Slot::Weapon);
    GameItemPtr katana;
    // Fills bag after bag until none has room. The last katana made is the one used for the
    // attempted swap.
    while (const GameContainerPtr bag = Data().FindNotFullBag())
        katana = GameItem::CreateWithEquip(GameItem::Category::Weapon, Master::Weapon::Type::Katana, bag);
    Leader().SetEquipId(Slot::Weapon, katana->id);
    Leader().ResetEquip(Slot::Weapon, false);
    EXPECT_EQ(Leader().GetEquipId(Slot::Weapon), dagger);
    EXPECT_THAT(FeedLines(), Contains("バッグが一杯で装備を変更できません"));
    EXPECT_THAT(FeedLines(), Contains("バッグが一杯のため装備を外せません"));
}

TEST_F(HeroStatus, TheEquipmentTextKeepsEmptyFieldsAndDropsUnknownItems) {
    Hero& hero = Leader();
    const std::int64_t dagger = hero.GetEquipId(Slot::Weapon);
    const std::string saved = hero.GetEquipIdCSV();
    // Thirty fields in all: a 0, the weapon's id and 28 more zeros. The doubled braces are fmt's
    // way of writing single ones.
    EXPECT_THAT(saved, testing::MatchesRegex(fmt::format("0,{}(,0){{28}}", dagger)));
    // Mixes an empty field, an unknown id, a negative number, plain text, a number beyond 32 bits
    // and more commas than there are slots. The weapon's field is the empty one, so the dagger
    // stays, and the others come to nothing.
    hero.LoadEquipIdCSV("0,,9999,-3,junk,99999999999" + std::string(40, ','));
    EXPECT_EQ(hero.GetEquipIdCSV(), saved);
    EXPECT_THAT(Hero::ParseEquipIdCSV("0,12,,-3,7"), testing::ElementsAre(12, 7));
}

TEST_F(HeroStatus, ExperienceCarriesOverLevelsAndOnlyTheLastLevelsSkillIsAnnounced) {
    const auto [level, skill] = Master::Hero::Skills[Job::Fighter][1];
    // Adds up the cost of each step from level 1 to the level of the second skill. The one extra
    // point given below must be left over as experience towards the next level.
    std::int64_t need = 0;
    for (int from = 1; from < level; ++from)
        need += Master::Hero::CalcNextExp(from);
    Hero& hero = Leader();
    hero.AddExp(need + 1);
    EXPECT_EQ(hero.pStatus->pLevel, level);
    EXPECT_EQ(hero.pStatusBase->pExp, 1);
    EXPECT_EQ(hero.pStatus->pHp, Master::Hero::CalcMaxHP(level, Job::Fighter));
    EXPECT_EQ(hero.GetUsableSkills().size(), 2);
    Wait(3.1f);
    EXPECT_THAT(FeedLines(), Contains(testing::HasSubstr("を覚えた")).Times(1));
    EXPECT_THAT(FeedLines(), Contains(fmt::format("？？？は{}を覚えた", Master::Skill::LocNames[skill])));

    hero.pStatus->pExpInc = 50;
    hero.AddExp(10);
    // With a bonus of 50 per cent the 10 points become 15, and the 1 left over before makes 16.
    EXPECT_EQ(hero.pStatusBase->pExp, 16);
}

TEST_F(HeroStatus, AFlameMapBurnsTheUnprotected) {
    With({});
    Hero& hero = Leader();
    hero.pStatus->pHp = 1000;
    Director().pIsFlameMap = true;
    ASSERT_TRUE(WaitUntil([&] { return hero.pStatus->pHp < 1000; }, 4.1f));
    // One burn takes about 31 of the 1000 points. The tolerance leaves room for small differences
    // such as recovery.
    EXPECT_NEAR(static_cast<double>(hero.pStatus->pHp), 969, 2);

    Equip(hero, Slot::Acc1, Master::Acc::Type::FireResister);
    hero.pStatus->pHp = 1000;
    // Nine seconds are more than twice the time within which the unprotected hero was burned.
    EXPECT_FALSE(WaitUntil([&] { return hero.pStatus->pHp < 1000; }, 9));
}

} // namespace
} // namespace Deepcall::Testing
