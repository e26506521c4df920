/*
 * Turns requests for skills into running casts. A cast that accepts its start waits in mSkills
 * until Update finds it finished, runs its callback and clears it; a refused one is cleared at
 * once and does not enter the list. Templates are looked up by path and kept for the next cast.
 */
#include "combat/skills/Skills.hpp"

#include "combat/skills/ExecSkill.hpp"
#include "core/DirectorMain.hpp"
#include "engine/base/Debug.hpp"

namespace Deepcall {

Skills::Skills() = default;
Skills::~Skills() = default;

void Skills::UseSkill(Master::Skill::Type type_, Creature* creature_, Action callback_) {
    // DoubleShot starts casts at 0 and 0.2 seconds, TripleShot at 0, 0.15 and 0.3. Each is a full
    // cast with its own copy of the callback.
    const auto burst = [&](int shots, float gap) {
        for (int i = 0; i < shots; ++i)
            Tweens::DelayedCall(*this, static_cast<float>(i) * gap,
                                [this, type_, caster = Ref(creature_), callback_] { start(type_, caster, callback_); });
    };
    if (type_ == Master::Skill::Type::DoubleShot)
        burst(2, 0.2f);
    else if (type_ == Master::Skill::Type::TripleShot)
        burst(3, 0.15f);
    else
        start(type_, creature_, std::move(callback_));
}

void Skills::start(Master::Skill::Type type_, Creature* creature_, Action callback_) {
    auto cast = std::make_unique<ExecSkill>();
    cast->pOnDone = std::move(callback_);
    if (cast->Init(type_, creature_))
        mSkills.push_back(std::move(cast));
    else
        cast->Clear();
}

void Skills::Update() {
    if (DirectorMain::Instance().isPause())
        return;
    // A callback may start further casts, or clear them all.
    for (std::size_t i = mSkills.size(); i-- > 0;) {
        // Going from the back, an erase does not shift the casts still to be visited. The bound is
        // tested again because a callback can leave fewer casts than i.
        if (i >= mSkills.size() || mSkills[i]->UpdateLogic())
            continue;
        // Taken out of the list before the callback runs, so that a Clear from inside it cannot
        // destroy this cast midway.
        const std::unique_ptr<ExecSkill> cast = std::move(mSkills[i]);
        mSkills.erase(mSkills.begin() + static_cast<std::ptrdiff_t>(i));
        CallOnce(cast->pOnDone);
        cast->Clear();
    }
}

void Skills::Clear() {
    for (const auto& cast : std::exchange(mSkills, {}))
        cast->Clear();
    Object().DestroyChildren();
}

std::vector<Master::Skill::Type> Skills::GetCastTypes() const {
    std::vector<Master::Skill::Type> types;
    types.reserve(mSkills.size());
    for (const auto& cast : mSkills)
        types.push_back(cast->GetType());
    return types;
}

Template Skills::GetPrefab(std::string_view path_) {
    if (const auto known = mPrefabs.find(path_); known != mPrefabs.end())
        return known->second;
    const Template prefab = Templates::Find(path_);
    if (!prefab)
        Debug::Error("**** error **** not found prefab of skill : {}", path_);
    // A missing template is stored as well, so the next lookup ends at the map.
    return mPrefabs.emplace(path_, prefab).first->second;
}

} // namespace Deepcall
