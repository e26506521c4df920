#pragma once

#include "bake/art/Palette.hpp"

namespace Bake {

/// Either a run of plain SVG, or layers that are painted together and then treated as one shape.
struct PictureLayer {
    enum class Blend { Over, Inside, Erase };
    /// As `shade`: a depth that suits the shape's size.
    static constexpr int FittingShade = -1;

    std::string svg;
    std::vector<PictureLayer> children;
    /// The depth in pixels of the shadow on the lower right; 0 leaves the shape flat.
    int shade = 0;
    /// By how many tones the pixels beneath are darkened along the shape's border.
    int edge = 0;
    Pixel outline = 0;
    Blend blend = Blend::Over;

    bool HasEffect() const { return shade != 0 || edge != 0 || outline != 0 || blend != Blend::Over; }
    /// A text that differs whenever the picture would.
    std::string Describe() const;
};

/// Paints the part of the layer that lies in `box`.
Image Paint(const PictureLayer& layer, Area box, const Palette& palette);

} // namespace Bake
