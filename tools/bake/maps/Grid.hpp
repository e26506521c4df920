#pragma once

#include <algorithm>
#include <vector>

namespace Bake {

/// A value per map cell, rows from the top.
template <class T>
class Grid {
public:
    Grid(int width, int height) : mWidth(width), mHeight(height), mCells(width * height) {}

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }

    T& At(int x, int y) { return mCells[y * mWidth + x]; }
    const T& At(int x, int y) const { return mCells[y * mWidth + x]; }

    /// Beyond the edge the nearest cell goes on.
    const T& Nearest(int x, int y) const { return At(std::clamp(x, 0, mWidth - 1), std::clamp(y, 0, mHeight - 1)); }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (int y = 0; y < mHeight; ++y) {
            for (int x = 0; x < mWidth; ++x)
                visit(x, y);
        }
    }

private:
    int mWidth;
    int mHeight;
    std::vector<T> mCells;
};

} // namespace Bake
