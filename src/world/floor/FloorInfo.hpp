#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {
class Image;
class ParticleSystem;
class Text;
} // namespace Engine

namespace Deepcall {

/// The banner that names the floor just entered. It is also what records a new deepest floor and pays for it.
class FloorInfo : public Component {
public:
    Ref<Text> pTextFloor;
    Ref<Image> pImageLine;
    Ref<ParticleSystem> pUpdateEffect;
    Ref<Text> pTextUpdateInfo;
    Ref<Text> pTextUpdateGems;
    Ref<Image> pImageGems;

    /// `floor_no_` is the deepest floor so far, or for the treasure room the floor that it was entered from.
    void Show(int floor_, bool is_new_deepest_, int floor_no_);
    /// A record that has not been announced yet is lost.
    void Hide();

private:
    void announceRecord(int floor_, int gems_);
    void setRecordAlpha(float alpha_);

    Tween mSeq;
};

} // namespace Deepcall
