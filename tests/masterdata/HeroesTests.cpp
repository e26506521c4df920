/*
 * Checks which names new heroes are given and which portraits can be loaded, inside the running
 * game that GameTest provides.
 */
#include "core/DirectorMain.hpp"
#include "core/sprites/AtlasLoader.hpp"
#include "creatures/CreatureStatus.hpp"
#include "creatures/heroes/Hero.hpp"
#include "engine/base/Random.hpp"
#include "masterdata/Avatar.hpp"
#include "masterdata/HeroNames.hpp"
#include "support/GameTest.hpp"

namespace Deepcall::Testing {
namespace {

using Heroes = GameTest;

TEST_F(Heroes, ANameSuitsTheJobAndIsDrawnAgainWhileAHeroBearsIt) {
    Leader().pStatus->pName = HeroNames::MaleNames[3];
    // The Healer draws 3, which the leader bears, and then 5. The last 3 is accepted for the Witch
    // because it indexes the female names.
    Random::Rules().Script({3, 5, 3});
    EXPECT_EQ(HeroNames::GenerateName(Master::Hero::Job::Healer), HeroNames::MaleNames[5]);
    EXPECT_EQ(HeroNames::GenerateName(Master::Hero::Job::Witch), HeroNames::FemaleNames[3]);
}

TEST_F(Heroes, OnlyASpareSlotLacksAPortrait) {
    const Sprite* standIn = AtlasLoader::Get("", "");
    // This slot must stay out of Avatar::Order, since the loop expects another sprite for each
    // type listed there.
    EXPECT_EQ(Master::Avatar::LoadSprite(Master::Avatar::Type::HeroDummy04), standIn);
    for (const auto type : Master::Avatar::Order)
        EXPECT_NE(Master::Avatar::LoadSprite(type), standIn) << Master::Avatar::Names[type];
}

} // namespace
} // namespace Deepcall::Testing
