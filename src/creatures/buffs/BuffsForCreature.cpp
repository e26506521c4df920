/*
 * Keeps a creature's buffs and its status in step: a change to the list or a counted use ends in
 * `recalcOwner`. `Add` also notes the creature that `recalcOwner` works on, so before the first
 * `Add` there is none.
 */
#include "creatures/buffs/BuffsForCreature.hpp"

#include "core/DirectorMain.hpp"
#include "creatures/heroes/Hero.hpp"

namespace Deepcall {

Buff* BuffsForCreature::Add(Creature& creature_, Buff::Type type_, int level_) {
    mCreature = &creature_;
    Buff* buff = find(type_);
    if (buff && buff->pLevel > level_)
        return nullptr;
    if (buff)
        buff->OverWrite(creature_, level_);
    else
        buff = &mBuffs.emplace_back(creature_, type_, level_);
    recalcOwner();
    return buff;
}

int BuffsForCreature::GetBuffLevel(Buff::Type type_) const {
    const auto buff = std::ranges::find(mBuffs, type_, &Buff::pType);
    return buff == mBuffs.end() ? 0 : buff->pLevel;
}

void BuffsForCreature::Remove(Buff::Type type_) {
    Buff* buff = find(type_);
    if (!buff)
        return;
    // Erasing alone would leave the picture on the creature, as `Buff` has no destructor that
    // removes it.
    buff->Destruct();
    std::erase_if(mBuffs, [type_](const Buff& other) { return other.pType == type_; });
    recalcOwner();
}

void BuffsForCreature::IncrementDestCount(Buff::Type type_) {
    if (Buff* buff = find(type_)) {
        buff->IncrementDestCount();
        recalcOwner();
    }
}

void BuffsForCreature::Update() {
    if (mBuffs.empty() || DirectorMain::Instance().isPause())
        return;
    for (auto buff = mBuffs.end(); buff != mBuffs.begin();) {
        if (!(--buff)->Update()) {
            // `erase` answers the element behind, and the next round steps back from there: if B
            // ends in A, B, C, this gets C and goes on with A.
            buff = mBuffs.erase(buff);
            recalcOwner();
        }
    }
}

Buff* BuffsForCreature::find(Buff::Type type_) {
    const auto buff = std::ranges::find(mBuffs, type_, &Buff::pType);
    return buff == mBuffs.end() ? nullptr : &*buff;
}

void BuffsForCreature::recalcOwner() const {
    // An enemy is left out: its `RecalcStatus` would refill its HP.
    if (auto* hero = dynamic_cast<Hero*>(mCreature.Get()))
        hero->RecalcStatus();
}

} // namespace Deepcall
