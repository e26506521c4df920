/*
 * Turns a rectangle or a flood into the list of placements that bulk edits go through. The flood
 * takes a point from its stack, fills the whole horizontal run around it, then scans the rows
 * above and below for further runs to stack.
 */
#include "tilemap/edits/Region.hpp"

#include "tilemap/Map.hpp"

namespace Tessary {
namespace {

/// A scan-line flood: the stack holds one point per run of matching cells.
class Flood {
public:
    Flood(const Map& map, Point2 seed) : mMap(map), mSeed(seed), mFillFirstTile(map.GetTile(seed)), mStack{seed} {}

    Region Run() {
        while (!mStack.empty()) {
            const Point2 point = mStack.back();
            mStack.pop_back();
            // A run can be stacked more than once, from different spans, so a point may be filled
            // by the time it is popped.
            if (matches(point) && !mFilledCells.contains(point))
                fillSpan(point);
        }
        return std::move(mRegion);
    }

private:
    // The bounds check keeps the flood finite, since a seed without a tile matches other empty
    // positions.
    bool matches(Point2 point) const { return mMap.IsCellContains(point) && mMap.GetTile(point) == mFillFirstTile; }

    void fillSpan(Point2 point) {
        int leftX = point.x;
        int rightX = point.x;
        while (matches({leftX - 1, point.y}))
            --leftX;
        while (matches({rightX + 1, point.y}))
            ++rightX;
        for (int x = leftX; x <= rightX; ++x) {
            mFilledCells.insert({x, point.y});
            // Pattern rows count downwards while map rows count upwards: with the seed at (5, 5),
            // cell (7, 4) gets (2, 1).
            mRegion.push_back({{x, point.y}, {x - mSeed.x, mSeed.y - point.y}});
        }
        scanLine(leftX, rightX, point.y + 1);
        scanLine(leftX, rightX, point.y - 1);
    }

    void scanLine(int leftX, int rightX, int y) {
        for (int x = leftX; x <= rightX; ++x) {
            // Stacks only the last cell of a run within the span; fillSpan widens it in both
            // directions, even past the span's ends.
            const bool endsRun = matches({x, y}) && (x == rightX || !matches({x + 1, y}));
            if (endsRun && !mFilledCells.contains({x, y}))
                mStack.push_back({x, y});
        }
    }

    const Map& mMap;
    Point2 mSeed;
    const Tile* mFillFirstTile;
    std::vector<Point2> mStack;
    PointSet mFilledCells;
    Region mRegion;
};

} // namespace

Region RectangleRegion(const Map& map, Point2 pos, int width, int height) {
    Region region;
    // The bounds clip to the map without shifting the pattern: pos.x -2 and width 5 leave i from 2
    // to 4, on columns 0 to 2.
    for (int i = std::max(-pos.x, 0); i < std::min(width, map.width() - pos.x); ++i) {
        for (int j = std::max(-pos.y, 0); j < std::min(height, map.height() - pos.y); ++j)
            region.push_back({pos + Point2{i, j}, {i, height - 1 - j}});
    }
    return region;
}

Region FloodRegion(const Map& map, Point2 seed) {
    return Flood(map, seed).Run();
}

} // namespace Tessary
