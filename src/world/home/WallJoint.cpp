/*
 * Chooses sprite cell names from the joined neighbours: one for a whole face, or one per quarter.
 */
#include "world/home/WallJoint.hpp"

namespace Deepcall {
namespace {

struct Corner {
    WallJoint::Side vertical;
    WallJoint::Side horizontal;
    WallJoint::Side diagonal;
};

using enum WallJoint::Side;
constexpr std::array<Corner, 4> Corners{{{N, W, NW}, {N, E, NE}, {S, W, SW}, {S, E, SE}}};

} // namespace

std::string WallJoint::GetFaceCell(bool is_short_) const {
    const std::string face = pJoined[E] ? (pJoined[W] ? "C" : "L") : (pJoined[W] ? "R" : "S");
    return is_short_ ? face + "S" : face;
}

std::string WallJoint::GetQuarterCell(int quarter_) const {
    // Quarter 1 looks at N, W and NW: all joined give FL1, all but NW CN1, N without W LR1, W
    // without N TB1, neither ED1. Numbers outside 1 to 4 throw.
    const Corner& corner = Corners.at(quarter_ - 1);
    const char* shape = pJoined[corner.diagonal] ? "FL" : "CN";
    if (!pJoined[corner.vertical])
        shape = pJoined[corner.horizontal] ? "TB" : "ED";
    else if (!pJoined[corner.horizontal])
        shape = "LR";
    return shape + std::to_string(quarter_);
}

} // namespace Deepcall
