/*
 * Finds a creature's components once, then runs its frames. Update recovers HP and MP, tends the
 * gauges, the target and the armour, and lets the timers run; only a creature that these leave
 * free goes on to the check of its buffs, and then to either its automatic walk or its own logic.
 * A pause or death stops all of this, timers included.
 */
#include "creatures/Creature.hpp"

#include "core/DirectorMain.hpp"
#include "core/sprites/AtlasAnim.hpp"
#include "creatures/buffs/BuffsForCreature.hpp"
#include "creatures/path/PathAIForCreature.hpp"
#include "engine/behaviour/BehaviourTree.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Time.hpp"

namespace Deepcall {
namespace {

constexpr float ChilledIntervalFactor = 4;
constexpr int ChilledAmountDivisor = 10;

/// How HP or MP comes back.
struct Recovery {
    float interval;
    float percent;
    std::int64_t max;

    void Advance(float& timer_, std::int64_t& value_, bool chilled_) const {
        timer_ += Time::Delta();
        if (timer_ < (chilled_ ? interval * ChilledIntervalFactor : interval))
            return;
        timer_ = 0;
        // The fraction is dropped, and less than 1 is raised to 1 below. At 10 percent of 250, 25
        // comes back each interval; chilled, 2 every four intervals.
        auto amount = static_cast<std::int64_t>(percent / 100 * static_cast<float>(max));
        if (chilled_)
            amount /= ChilledAmountDivisor;
        value_ = std::min(value_ + std::max<std::int64_t>(amount, 1), max);
    }
};

/// Answers whether time is left.
bool countDown(float& timer_) {
    timer_ = std::max(timer_ - Time::Delta(), 0.0f);
    return timer_ > 0;
}

bool isPaused() {
    return DirectorMain::Instance().isPause();
}

} // namespace

// Not at the start step: a creature is set up and placed before its first frame, and even while it is hidden.
void Creature::Awake() {
    mRenderer = Object().Get<SpriteRenderer>();
    mAtlasAnim = Object().Get<AtlasAnim>();
    mPath = Object().Get<PathAIForCreature>();
    if (mPath)
        mPath->InitComponent();
    mTree = Object().Get<BehaviourTree>();
    if (mTree) {
        mTree->pBlackboard.Set(std::string(BlackboardName), Ref(this));
        mTree->pHold = isPaused;
    }
}

void Creature::Update() {
    if (isPaused() || !IsAlive())
        return;
    recover();
    showGages(true);
    dropLostTarget();
    updateArmorBreak();
    if (!waitOutTimers())
        return;

    if (pBuffs) {
        // Comes before the automatic walk, so that being immobile halts it too; the cells still to
        // be reached are left as they are.
        if (IsImmobile()) {
            setTreeEnabled(false);
            return PlayAnim(AnimType::Stay, false);
        }
        if (isSelfDriven())
            setTreeEnabled(true);
    }
    if (IsAutoMoving())
        updateAutoMove();
    else
        updateLogic();
}

int Creature::GetBuffLevel(Buff::Type type_) const {
    return pBuffs ? pBuffs->GetBuffLevel(type_) : 0;
}

bool Creature::IsImmobile() const {
    return HasBuff(Buff::Type::Paralyze) || HasBuff(Buff::Type::Frozen);
}

void Creature::setTreeEnabled(bool enabled_) {
    if (mTree && mTree->IsEnabled() != enabled_)
        mTree->SetEnabled(enabled_);
}

void Creature::recover() {
    CreatureStatus& status = *pStatus;
    const bool chilled = isChilled();
    // Interval, percentage and maximum are read anew each frame while the timer lasts in the
    // creature, so a changed value counts at once.
    Recovery{status.pHpRecovTime, status.pHpRecovValue, status.pMaxHp}.Advance(mHpTimer, status.pHp, chilled);
    Recovery{status.pMpRecovTime, status.pMpRecovValue, status.pMaxMp}.Advance(mMpTimer, status.pMp, chilled);
}

/// Answers whether it is free to act. A hit wait also holds the cool times.
bool Creature::waitOutTimers() {
    // With 0.5 seconds of hit wait and 1 second of action cool time, it is free after about 1.5
    // seconds.
    if (countDown(mHitWait))
        return false;
    // These run on during the action cool time, and have no say in the answer.
    for (float* timer : {&mExtCoolTime1, &mExtCoolTime2, &mExtCoolTime3})
        countDown(*timer);
    return !countDown(mActionCoolTime);
}

} // namespace Deepcall
