#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Math.hpp"
#include "masterdata/Defines.hpp"

namespace Deepcall {

/// A map cell, y counted from the top, with a facing.
struct PosDir {
    Vec2 pPos;
    Defines::Direction pDir;

    PosDir(int x_, int y_, Defines::Direction dir_) : pPos(x_, y_), pDir(dir_) {}
    PosDir(Vec2 pos_, Defines::Direction dir_) : pPos(pos_), pDir(dir_) {}
};

} // namespace Deepcall
