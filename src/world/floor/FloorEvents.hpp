#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"
#include "masterdata/Addon.hpp"

namespace Deepcall {

/// The scripted part of entering a map: it advances the town's story, places what the story needs, and decides what
/// the map is populated with afterwards.
class FloorEvents : public Component {
public:
    void Init();

private:
    static void placeTreasureGate(int floor_no_);
    static void enterHome();

    // FloorEventsStory.cpp
    static void enterFloor(int floor_no_);

    // FloorEventsTown.cpp
    static void advanceTown();
    static void buildFirstHouse();
    static void buildUnit(Master::Addon::Type type_, int x_, int y_);
};

} // namespace Deepcall
