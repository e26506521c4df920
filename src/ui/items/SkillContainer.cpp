/*
 * Lists the skills of one hero and passes the pushed one to the detail pane. Redraw clears first,
 * so an unknown hero id leaves no stale lines or selection before the screen hides itself.
 */
#include "ui/items/SkillContainer.hpp"

#include "creatures/heroes/Hero.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/Roster.hpp"

namespace Deepcall {

void SkillContainer::Clear() {
    pSelectedSkillType = Master::Skill::Type::None;
    pSkillDetail->Clear();
    pList->Clear();
}

void SkillContainer::Redraw(std::int64_t hero_id_) {
    Clear();
    Hero* hero = Roster::Find(hero_id_);
    if (!hero) {
        Feed("コンテナが不正です");
        return Object().SetActive(false);
    }
    for (const Master::Skill::Type skill : hero->GetUsableSkills()) {
        auto& line = pList->Add<EquipSkillLine>();
        line.pImageSkill->Change(Master::Skill::Names[skill]);
        line.pTextSkill->pText = Master::Skill::LocNames[skill];
        // The skill is captured by value because the loop variable ends here; the line is a
        // reference into the list.
        line.pButton->pOnClick = [this, &line, skill] { SelectSkill(line, skill); };
    }
}

void SkillContainer::SelectSkill(const EquipSkillLine& controller_, Master::Skill::Type type_) {
    pSelectedSkillType = type_;
    Sounds::Play(Sound::UISelect);
    pList->Select(controller_);
    pSkillDetail->Build(type_);
}

} // namespace Deepcall
