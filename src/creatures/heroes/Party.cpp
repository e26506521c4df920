/*
 * Holds the party in two orders that must agree on their members: mControllers in order of
 * joining, and a chain of previous and next links that starts at the leader. enlist, Remove and
 * SetLeader are the places here that change the chain, and they keep the leader at its head with
 * no hero before it. Lookups walk mControllers, while GetHeroList follows the links. The rest
 * places the party on the map and shares out wages and experience.
 */
#include "creatures/heroes/Party.hpp"

#include "core/DirectorMain.hpp"
#include "core/Manager.hpp"
#include "creatures/heroes/Hero.hpp"
#include "world/map/MapLoader.hpp"

namespace Deepcall {
namespace {

Hero* firstOf(const std::vector<Ref<Hero>>& heroes_, auto test_) {
    const auto found = std::ranges::find_if(heroes_, [&](const Hero* hero) { return test_(*hero); });
    return found == heroes_.end() ? nullptr : found->Get();
}

// Sets both sides of a link. Either end may be null, which makes the other one the head or the
// tail of the chain.
void connect(Hero* ahead_, Hero* behind_) {
    if (ahead_)
        ahead_->SetNextHero(behind_);
    if (behind_)
        behind_->SetPrevHero(ahead_);
}

} // namespace

/// `set_up_` gives the new hero its records.
Hero* Party::enlist(Master::Hero::Job job_, const std::function<void(Hero&)>& set_up_) {
    const Template& prefab =
        LoadOnce(mPrefabs[static_cast<std::size_t>(job_)], "Prefabs/Hero/Hero", Master::Hero::Names[job_]);
    if (!prefab)
        return nullptr;
    Hero* hero = prefab.Instantiate(&Object()).Get<Hero>();
    // Runs before the hero is in mControllers, so party lookups made during the setup do not find
    // it.
    set_up_(*hero);
    // The first hero becomes leader but is not placed; later ones start at the leader's feet.
    if (mControllers.empty()) {
        hero->EnterLeader();
    } else {
        // The tail is looked up before the new hero joins the list. The new hero has no next one
        // either, and must not be taken for its own predecessor.
        connect(GetTail(), hero);
        hero->PlaceAt(GetLeaderPosition());
    }
    return mControllers.emplace_back(hero);
}

Hero* Party::Add(Master::Hero::Job job_, int level_) {
    const std::int64_t id = GameData::Instance().CalcNewHeroId();
    return enlist(job_, [&](Hero& hero) { hero.Init(id, job_, level_); });
}

Hero* Party::Resume(CreatureStatusPtr base_, CreatureStatusPtr equiped_, CreatureStatusPtr status_,
                    const std::string& equip_csv_) {
    return enlist(Master::Hero::Job{base_->pType},
                  [&](Hero& hero) { hero.Resume(base_, equiped_, status_, equip_csv_); });
}

Hero* Party::ResumeFromGrave(CreatureStatusPtr base_, const std::string& equip_csv_) {
    return enlist(Master::Hero::Job{base_->pType}, [&](Hero& hero) { hero.ResumeFromGrave(base_, equip_csv_); });
}

Hero* Party::ResumeFromEmploy(CreatureStatusPtr base_, const std::string& equip_csv_) {
    return enlist(Master::Hero::Job{base_->pType}, [&](Hero& hero) { hero.ResumeFromEmploy(base_, equip_csv_); });
}

void Party::Remove(Hero* hero_) {
    // A hero that is not in the party, or was already removed, is left untouched.
    if (std::erase(mControllers, hero_) == 0)
        return;
    // The neighbours close the gap first. If the leader goes, the next in line has then become the
    // head and can take over.
    Hero* next = hero_->GetNextHero();
    connect(hero_->GetPrevHero(), next);
    if (hero_->IsLeader() && next)
        next->EnterLeader();

    // Must precede Destroy, as it still works on the hero's status.
    hero_->EndExpedition();
    hero_->Object().Destroy();
    if (mControllers.empty())
        AllDead();
}

Hero* Party::GetLeader() const {
    return firstOf(mControllers, [](const Hero& hero) { return hero.IsLeader(); });
}

void Party::SetLeader(std::int64_t id_) {
    Hero* old = GetLeader();
    Hero* hero = GetHeroWithID(id_);
    if (!old || !hero || hero == old)
        return;
    // Takes the hero out of its place, makes it the head and hangs the old leader behind it. With
    // A, B, C and C chosen, B loses its next hero, C its previous one, and C links to A: the chain
    // is C, A, B. The first call has to come first, because it reads links that the other two
    // overwrite.
    connect(hero->GetPrevHero(), hero->GetNextHero());
    connect(nullptr, hero);
    connect(hero, old);
    old->LeaveLeader();
    hero->EnterLeader();
    hero->ExchangePos(*old);
    // The mark belongs to whoever stands on the stair.
    std::swap(hero->pFirstOnStair, old->pFirstOnStair);
}

std::vector<Ref<Hero>> Party::GetHeroList() const {
    std::vector<Ref<Hero>> heroes;
    heroes.reserve(mControllers.size());
    for (Hero* hero = GetLeader(); hero; hero = hero->GetNextHero())
        heroes.emplace_back(hero);
    return heroes;
}

Hero* Party::GetTail() const {
    return firstOf(mControllers, [](const Hero& hero) { return !hero.GetNextHero(); });
}

Hero* Party::GetHeroWithID(std::int64_t id_) const {
    return firstOf(mControllers, [id_](const Hero& hero) { return hero.id == id_; });
}

Hero* Party::FindName(std::string_view name_) const {
    return firstOf(mControllers, [name_](const Hero& hero) { return hero.pStatus->pName == name_; });
}

Hero* Party::GetNearestHero(float x_, float y_) const {
    // Dead heroes count as well. At equal distance the one who joined first wins, and an empty
    // party gives null.
    const auto nearest = std::ranges::min_element(
        mControllers, {}, [point = Vec2{x_, y_}](const Hero* hero) { return Distance(hero->GetFootPos(), point); });
    return nearest == mControllers.end() ? nullptr : nearest->Get();
}

bool Party::IsAlive(std::int64_t id_) const {
    const Hero* hero = GetHeroWithID(id_);
    return hero && hero->IsAlive();
}

bool Party::IsAllDead() const {
    // Also true for an empty party, whose chain has no heroes.
    return std::ranges::none_of(GetHeroList(), [](const Hero* hero) { return hero->IsAlive(); });
}

Vec2 Party::GetLeaderPosition() const {
    const Hero* leader = GetLeader();
    return leader ? leader->GetFootPos() : Vec2{};
}

// A cell is one world unit.
Vec2 Party::GetPartyMapPosition() const {
    const Vec2 feet = GetLeaderPosition();
    // Cuts towards zero: 3.7 becomes 3, and -0.5 becomes 0.
    return DirectorMain::Instance().ReverseYPos({std::trunc(feet.x), std::trunc(feet.y)});
}

void Party::SetPartyMapPosition(int x_, int y_) {
    const Vec2 center = DirectorMain::Instance().pMapLoader->GetCellCenter({x_, y_});
    for (Hero* hero : mControllers) {
        hero->PlaceAt(center);
        hero->HideGageForLoadFloor();
    }
}

std::int64_t Party::CalcTotalEmployGold() const {
    std::int64_t wages = 0;
    for (const Hero* hero : mControllers) {
        // The first hero travels without wages.
        if (hero->id != GameData::FirstHeroId)
            wages += Master::Hero::CalcEmployGold(hero->pStatusBase->pLevel, hero->GetJob());
    }
    return wages;
}

bool Party::PayWages() const {
    // A reference, so the subtraction below reaches the stored gold. Gold equal to the wages is
    // enough and leaves 0.
    std::int64_t& gold = GameData::Instance().pGold;
    const std::int64_t wages = CalcTotalEmployGold();
    if (gold < wages)
        return false;
    gold -= wages;
    return true;
}

void Party::DispatchExp(std::int64_t amount_) {
    // The division drops the remainder: 100 among three gives 33 each. The floor of 1 means that 2
    // among three still gives each hero 1. The count cannot be 0 inside the loop.
    for (Hero* hero : mControllers)
        hero->AddExp(std::max<std::int64_t>(amount_ / GetMemberCount(), 1));
}

} // namespace Deepcall
