/*
 * Provides the still arena and turns the floating damage numbers into a list that tests can read.
 * SetUp hooks noteBlows in after each frame, and Enter rebuilds the floor around the leader.
 * Creatures added, armed or re-entered pass through makeDummy, which switches them off and fixes
 * their stats, but also resets facing, lock and health, so a test makes its own changes
 * afterwards.
 */
#include "combat/SparringTest.hpp"

#include "core/state/GameItem.hpp"
#include "creatures/overlays/Damages.hpp"
#include "engine/behaviour/BehaviourTree.hpp"
#include "engine/ui/Text.hpp"
#include "masterdata/Master.hpp"

namespace Deepcall::Testing {

void SparringTest::SetUp() {
    GameTest::SetUp();
    pAfterFrame = [this] { noteBlows(); };
    Enter();
}

void SparringTest::Enter() {
    constexpr int Floor = 2;
    for (Hero* hero : Director().pParty->GetHeroList())
        if (!hero->IsLeader())
            Director().pParty->Remove(hero);
    EnterFloor(Floor);
    Director().pEnemies->Clear();
    makeDummy(Leader(), Middle);
    Step();
    // Comes after the step, so that numbers noted while the floor was being entered are dropped
    // too.
    mBlows.clear();
}

Hero& SparringTest::AddHero(Vec2 center) {
    Hero& hero = Hire(Master::Hero::Job::Fighter, 1);
    makeDummy(hero, center);
    return hero;
}

Enemy& SparringTest::AddEnemy(Vec2 center, Enemy::Type type) {
    Enemy& enemy = *Director().pEnemies->Add(type, {}, 1, false, false, false);
    makeDummy(enemy, center);
    return enemy;
}

void SparringTest::Place(Creature& creature, Vec2 center) {
    // The object's position is not the creature's centre, so the offset between them is taken off.
    creature.Object().SetPosition(center - creature.GetCenterOffset());
}

void SparringTest::Arm(Hero& hero, WeaponType type) {
    const Vec2 center = hero.GetCenterPos();
    if (const GameItemPtr worn = hero.GetEquipWeaponItem())
        Data().RemoveItem(worn);
    const auto weapon = GameItem::CreateWithEquip(GameItem::Category::Weapon, type, Data().FindNotFullBag());
    hero.SetEquipId(Defines::EquipLayer::Weapon, weapon->id);
    // Writes the fixed stats again after the change of weapon and puts the hero back on its old
    // centre.
    makeDummy(hero, center);
}

int SparringTest::LiveHitBoxes() {
    return static_cast<int>(Scene::Current().Root().GetAllInChildren<Weapon>().size());
}

void SparringTest::makeDummy(Creature& creature, Vec2 center) {
    creature.SetEnabled(false);
    creature.Object().Get<BehaviourTree>()->SetEnabled(false);
    creature.ChangeDirection(Direction::Right);
    creature.SetLockedTarget(nullptr);
    CreatureStatus& status = *creature.pStatus;
    status.pHp = status.pMaxHp = FullHp;
    status.pAtk = status.pHitProb = 100;
    status.pDef = status.pEvaInc = status.pHitInc = status.pCriticalProb = 0;
    status.pResistFrozen = status.pResistParalyze = 100;
    status.pResistSpiderNet = 100;
    Place(creature, center);
}

void SparringTest::noteBlows() {
    for (const Damage* number : Director().pDamages->GetControllers()) {
        // Numbers stay in the list for several frames, so the highest id seen marks what has been
        // counted. This relies on newer numbers having higher ids and coming later in the list.
        if (number->InstanceId() > mNewestNumber) {
            mNewestNumber = number->InstanceId();
            // atoi gives 0 for text that does not start with a number, which is how a miss becomes
            // 0.
            mBlows.push_back(std::atoi(number->pText->pText.c_str()));
        }
    }
}

} // namespace Deepcall::Testing
