#pragma once

#include "bake/art/Library.hpp"
#include "bake/art/PictureLayer.hpp"

#include <array>

namespace Bake {

/// A sprite as its source declares it, ready to be painted. Positions are in the drawing's coordinates.
struct SpritePlan {
    const Element* source = nullptr;
    std::string name;
    PictureLayer drawing;
    Area box;
    double pivotX = 0, pivotY = 0;
    /// Left, top, right, bottom.
    std::array<int, 4> border{};
    /// Crops the sprite to what is visible, which becomes its size.
    bool trim = false;
    /// Stores only what is visible; the sprite keeps the size and place of its box.
    bool tight = false;

    /// A text that differs whenever the sprite would.
    std::string Describe() const;
};

struct Sprite {
    std::string name;
    Image image;
    /// In pixels from the picture's bottom left.
    double pivotX = 0, pivotY = 0;
    std::array<int, 4> border{};
    /// The clear margins of the box that the picture leaves out: left, top, right, bottom.
    std::array<int, 4> rim{};
};

/// Every sprite declared in a top-level folder, in the order written. The plans refer into the library.
std::vector<SpritePlan> PlanSprites(const Library& library, const std::string& folder);
std::vector<Sprite> PaintSprites(const std::vector<SpritePlan>& plans, const Palette& palette);

} // namespace Bake
