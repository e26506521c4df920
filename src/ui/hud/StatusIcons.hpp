#pragma once

#include "creatures/buffs/Buff.hpp"
#include "ui/kit/Controls.hpp"

#include <vector>

namespace Deepcall {

/// The column of icons for what affects the leader.
class StatusIcons : public Component {
public:
    struct BuffIcon {
        Buff::Type buff;
        Ref<Image> icon;
    };

    Ref<Image> pStatusFood;
    Ref<Image> pStatusSpawnUp;
    Ref<Image> pStatusFlame;
    Ref<Image> pStatusIce;
    std::vector<BuffIcon> pBuffIcons;

    void Update() override;
};

} // namespace Deepcall
