#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Callback.hpp"
#include "engine/scene/GameObject.hpp"
#include "masterdata/Skill.hpp"

#include <map>

namespace Deepcall {

class Creature;
class ExecSkill;

/// Starts skill casts and removes the finished ones. Its object stays at the world's origin and is the parent of the
/// hit boxes and attack objects.
class Skills : public Component {
public:
    Skills();
    ~Skills() override;

    /// Cost and cool time are the caller's business. `callback_` runs when the finished cast is removed.
    void UseSkill(Master::Skill::Type type_, Creature* creature_, Action callback_ = {});
    /// Ends every cast without its callback, and destroys whatever else hangs under the runner's object.
    void Clear();
    /// None when the template is missing, which is logged once.
    Template GetPrefab(std::string_view path_);
    int GetCastCount() const { return static_cast<int>(mSkills.size()); }
    std::vector<Master::Skill::Type> GetCastTypes() const;

    void Update() override;

private:
    void start(Master::Skill::Type type_, Creature* creature_, Action callback_);

    std::vector<std::unique_ptr<ExecSkill>> mSkills;
    std::map<std::string, Template, std::less<>> mPrefabs;
};

} // namespace Deepcall
