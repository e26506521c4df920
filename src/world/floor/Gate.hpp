#pragma once

#include "core/Prelude.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Deepcall {

/// Two doors that slide apart. A gate only shows a state that is kept elsewhere.
class Gate : public Component {
public:
    /// Where the right door hangs within the gate; the left one mirrors it.
    struct Doors {
        float closedX;
        float openX;
        float y;
    };

    Ref<SpriteRenderer> pDoorRightImage;
    Ref<SpriteRenderer> pDoorLeftImage;

    void OpenDoor(bool animate_) { moveDoors(true, animate_); }
    void CloseDoor(bool animate_) { moveDoors(false, animate_); }
    bool IsOpened() const { return mOpened; }

protected:
    explicit Gate(Doors doors_) : mDoors(doors_) {}

private:
    void moveDoors(bool open_, bool animate_);

    Doors mDoors;
    bool mOpened = false;
};

} // namespace Deepcall
