#pragma once

#include "engine/ui/Pointer.hpp"

#include <map>

namespace Engine {

class Input;

/// Turns the frame's touches into pointer events for the interface.
class PointerRouter {
public:
    void Route(const Input& input);

private:
    struct Finger {
        PointerEvent event;
        Ref<GameObject> pressed;
        /// Who gets the drag, should the finger move far enough.
        Ref<GameObject> dragTarget;
        std::vector<Ref<GameObject>> hovered;
    };

    static void begin(Finger& finger, GameObject* hit);
    static void move(Finger& finger);
    static void end(Finger& finger, GameObject* hit);
    static void hover(Finger& finger, GameObject* hit);
    static void endPress(Finger& finger, bool cancelled);
    static void endDrag(Finger& finger, bool cancelled);

    std::map<int, Finger> mFingers;
};

} // namespace Engine
