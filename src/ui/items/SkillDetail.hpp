#pragma once

#include "masterdata/Skill.hpp"
#include "ui/kit/Controls.hpp"

namespace Deepcall {

/// The pane that describes one skill.
class SkillDetail : public Component {
public:
    Ref<Text> pPleaseSelect;
    /// Holds all that follows.
    Ref<GameObject> pBody;
    Ref<Text> pTextName;
    Ref<Image> pBackItemImage;
    Ref<Text> pTextMp;
    Ref<Text> pTextCoolTime;
    Ref<Text> pTextInfo;

    void Clear();
    void Build(Master::Skill::Type skill_type_);
};

} // namespace Deepcall
