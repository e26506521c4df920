/*
 * Puts both doors at their open or closed place, either at once or by a four-second slide with
 * sound, shake and effect.
 */
#include "world/floor/Gate.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/Effects.hpp"
#include "core/services/PositionShake.hpp"
#include "core/services/Sounds.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {
namespace {

constexpr float SlideSeconds = 4;
constexpr float RumbleStrength = 0.04f;

} // namespace

void Gate::moveDoors(bool open_, bool animate_) {
    // Changes at once, so IsOpened gives the new state while the doors are still sliding.
    mOpened = open_;
    // With CaosGate's layout, open puts the right door at 2 and the left at -2, closed at 1 and
    // -1.
    const float x = open_ ? mDoors.openX : mDoors.closedX;
    GameObject& left = pDoorLeftImage->Object();
    GameObject& right = pDoorRightImage->Object();
    if (!animate_) {
        left.SetLocalPosition({-x, mDoors.y});
        right.SetLocalPosition({x, mDoors.y});
        return;
    }

    const DirectorMain& director = DirectorMain::Instance();
    Sounds::Play(Master::Sound::Type::OtherCloseGate);
    director.pPositionShake->Shake(SlideSeconds, RumbleStrength);
    director.pEffects->Appear(Master::Effect::Type::MoveDoor, Object().Position());
    Tweens::Sequence(*this)
        .Append(Tweens::LocalMoveX(left, -x, SlideSeconds))
        .Join(Tweens::LocalMoveX(right, x, SlideSeconds));
}

} // namespace Deepcall
