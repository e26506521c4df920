#pragma once

#include "ui/kit/Controls.hpp"

namespace Deepcall {

class Enemy;

/// Names the monster that the leader has locked, and lingers a moment after the lock ends.
class TargetLine : public Component {
public:
    Ref<GameObject> pTargetLinePanel;
    Ref<Text> pTargetLineText;

    void Update() override;

private:
    void show(const Enemy& enemy_);

    float mBattleTargetTimer = 0;
};

} // namespace Deepcall
