#pragma once

#include "core/sprites/AtlasAttachImage.hpp"
#include "ui/items/SkillDetail.hpp"
#include "ui/kit/ListView.hpp"

namespace Deepcall {

/// A line of the skill list.
struct EquipSkillLine : Component {
    Ref<AtlasAttachImage> pImageSkill;
    Ref<Text> pTextSkill;
    Ref<Button> pButton;
};

/// The skills that one hero can use, with a detail pane.
class SkillContainer : public Component {
public:
    Ref<ListView> pList;
    Ref<SkillDetail> pSkillDetail;
    Master::Skill::Type pSelectedSkillType = Master::Skill::Type::None;

    void Clear();
    void Redraw(std::int64_t hero_id_);
    void SelectSkill(const EquipSkillLine& controller_, Master::Skill::Type type_);
};

} // namespace Deepcall
