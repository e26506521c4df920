#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"
#include "masterdata/Column.hpp"

namespace Deepcall {

class Puppet;

/// An emote that pops up over a creature for a few seconds.
class Balloon : public Component {
public:
    enum class Type { Badluck, Dots, Exclamation, Fury, Mu, Shine, Smile, Sweat, Zzz, Quest };
    static constexpr Master::Column<Type, std::string_view, 10> AnimNames{
        {"badluck", "dots", "exclamation", "fury", "mu", "shine", "smile", "sweat", "zzz", "quest"}};
    /// The scale at which `pBg` comes to rest.
    static constexpr float RestScale = 0.4f;

    Ref<GameObject> pBg;
    Ref<Puppet> pAnim;

    void Init(Type type_, GameObject& creature_, float yoffset_);

    void LateUpdate() override;

private:
    void follow();

    Ref<GameObject> mCreature;
    float mYOffset = 0;
    int mFloor = 0;
};

} // namespace Deepcall
