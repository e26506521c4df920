/*
 * Switches the pane between a hint and the details of a skill; Clear and Build set the two to
 * opposite states.
 */
#include "ui/items/SkillDetail.hpp"

#include "core/sprites/AtlasLoader.hpp"

#include <fmt/core.h>

namespace Deepcall {

void SkillDetail::Clear() {
    pBody->SetActive(false);
    SetGroupShown(*pPleaseSelect, true);
}

void SkillDetail::Build(Master::Skill::Type skill_type_) {
    using namespace Master::Skill;
    pBackItemImage->pSprite = AtlasLoader::Get("Skill", Names[skill_type_]);
    pTextName->pText = LocNames[skill_type_];
    pTextMp->pText = fmt::format("消費MP：{}", Costs[skill_type_]);
    pTextCoolTime->pText = fmt::format("クールタイム：{:.2f}", CoolTimes[skill_type_]);
    pTextInfo->pText = Details[skill_type_];
    // Shown once every field is filled from the tables for the same skill.
    pBody->SetActive(true);
    SetGroupShown(*pPleaseSelect, false);
}

} // namespace Deepcall
