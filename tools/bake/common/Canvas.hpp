#pragma once

#include "bake/common/Image.hpp"

struct _cairo; // NOLINT(bugprone-reserved-identifier): cairo's own name.

namespace Bake {

/// A cairo context that draws straight into an image for as long as it lives.
class Canvas {
public:
    explicit Canvas(Image& image);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    _cairo* Context() const { return mContext; }

private:
    _cairo* mContext;
};

} // namespace Bake
