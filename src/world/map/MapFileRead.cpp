/*
 * Parses a binary map file into tile sets and layers, checking each part as it is read. A single
 * FieldReader carries the position and the first problem through the helpers, so they need no
 * error returns of their own. Tile sets come before the layers, which lets a layer's tile numbers
 * be checked as soon as it is read. At the end the reader's state decides between a complete file
 * and none.
 */
#include "world/map/MapFile.hpp"

#include <algorithm>

namespace Deepcall {
namespace {

using Layer = MapFile::Layer;
using Tileset = MapFile::Tileset;

// One byte of source type, two 16-bit positions and one byte of wall; the animation fields come on
// top.
constexpr std::size_t LeastTileBytes = 6;
// The two 16-bit positions, which every kind of cell has.
constexpr std::size_t LeastCellBytes = 4;

/// Little-endian fields, front to back. After the first failure every read answers zero or nothing.
class FieldReader {
public:
    explicit FieldReader(std::span<const std::uint8_t> bytes_) : mRest(bytes_) {}

    bool IsGood() const { return mProblem.empty(); }
    bool IsAtEnd() const { return mRest.empty(); }
    const std::string& Problem() const { return mProblem; }

    void Require(bool condition_, std::string_view problem_) {
        if (condition_ || !IsGood())
            return;
        // The first problem is the one kept. The text must not be empty, because IsGood tests for
        // that, and emptying the rest leaves later reads nothing to take.
        mProblem = problem_;
        mRest = {};
    }

    std::uint8_t U8() { return static_cast<std::uint8_t>(number(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(number(2)); }
    std::uint32_t U32() { return number(4); }

    /// A number of entries, refused when the rest of the file could not hold them.
    std::size_t Count(std::size_t least_entry_bytes_) {
        const std::size_t count = U32();
        // Dividing cannot overflow as multiplying the count could. With 20 bytes left and at least
        // 6 per entry, 3 entries pass and 4 are refused, before the caller allocates them.
        Require(count <= mRest.size() / least_entry_bytes_, "a count is larger than the file");
        return IsGood() ? count : 0;
    }

    /// UTF-8 text whose length counts bytes.
    std::string Text() {
        const auto bytes = take(U16());
        return {bytes.begin(), bytes.end()};
    }

    /// UTF-8 text whose length counts UTF-16 units.
    std::string Name() {
        std::string name;
        for (int units = U16(); units > 0 && IsGood();) {
            // The lead byte tells the length of the character. At the end of the data it counts as
            // 0, so one byte is asked for and take records the failure.
            const std::uint8_t lead = mRest.empty() ? 0 : mRest.front();
            const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            const auto bytes = take(length);
            name.append(bytes.begin(), bytes.end());
            // A four-byte character is a surrogate pair in UTF-16 and uses up two units; a shorter
            // one uses up one.
            units -= length == 4 ? 2 : 1;
        }
        return name;
    }

private:
    std::span<const std::uint8_t> take(std::size_t size_) {
        Require(size_ <= mRest.size(), "the file ends early");
        if (!IsGood())
            return {};
        const auto taken = mRest.first(size_);
        mRest = mRest.subspan(size_);
        return taken;
    }

    std::uint32_t number(std::size_t size_) {
        std::uint32_t value = 0;
        for (int shift = 0; const std::uint32_t byte : take(size_)) {
            // The bytes 0x34 and 0x12 give 0x1234.
            value |= byte << shift;
            shift += 8;
        }
        return value;
    }

    std::span<const std::uint8_t> mRest;
    std::string mProblem;
};

Tileset::Tile readTile(FieldReader& reader_) {
    // Braces evaluate their entries from left to right, so the fields are read in file order; call
    // parentheses would not promise that.
    Tileset::Tile tile{Tileset::Source{reader_.U8()}, reader_.U16(), reader_.U16(), reader_.U8()};
    if (tile.IsAnimated()) {
        tile.pAnimFrameNum = reader_.U16();
        tile.pAnimFrameRate = reader_.U16();
    }
    return tile;
}

Tileset readTileset(FieldReader& reader_) {
    Tileset set{reader_.Name(), reader_.U16(), reader_.U16(), reader_.U16(), reader_.U16()};
    set.pTiles.resize(reader_.Count(LeastTileBytes));
    for (auto& tile : set.pTiles)
        tile = readTile(reader_);
    return set;
}

Layer::Tile readCell(FieldReader& reader_, Layer::Type type_) {
    Layer::Tile cell{reader_.U16(), reader_.U16()};
    if (type_ == Layer::Type::Tiles)
        cell.pNum = reader_.U16();
    if (type_ == Layer::Type::Number || type_ == Layer::Type::SecondNumber)
        cell.pNum = reader_.U32();
    if (type_ == Layer::Type::Text)
        cell.pText = reader_.Text();
    return cell;
}

Layer readLayer(FieldReader& reader_) {
    Layer layer{reader_.Name(), Layer::Type{reader_.U8()}, reader_.U16(), reader_.U16()};
    reader_.Require(std::max(layer.pXnum, layer.pYnum) <= MapFile::MaxSide, "a layer is too large");
    layer.pTiles.resize(reader_.Count(LeastCellBytes));
    // The index lies between the count and the cells, and only in tile layers.
    if (layer.pLayerType == Layer::Type::Tiles)
        layer.pTilesetIndex = reader_.U16();
    for (auto& cell : layer.pTiles) {
        cell = readCell(reader_, layer.pLayerType);
        reader_.Require(cell.pXLoc < layer.pXnum && cell.pYLoc < layer.pYnum, "a cell lies outside its layer");
    }
    return layer;
}

bool namesExistingTiles(const Layer& layer_, const std::vector<Tileset>& sets_) {
    // A camp cell's index is its meaning; it is never looked up in a tile set.
    if (layer_.pLayerType != Layer::Type::Tiles || layer_.pName == "camp_dragon")
        return true;
    if (layer_.pTilesetIndex >= sets_.size())
        return false;
    const std::size_t tileCount = sets_[layer_.pTilesetIndex].pTiles.size();
    return std::ranges::all_of(layer_.pTiles, [=](const Layer::Tile& cell) { return cell.pNum < tileCount; });
}

} // namespace

std::optional<MapFile> MapFile::Read(std::span<const std::uint8_t> bytes_, std::string& problem_) {
    FieldReader reader(bytes_);
    MapFile file;
    for (int left = reader.U16(); left > 0 && reader.IsGood(); --left) {
        Tileset set = readTileset(reader);
        // MapLoader keeps its textures under these names, so two equal names would share one
        // entry.
        reader.Require(std::ranges::count(file.pTilesets, set.pName, &Tileset::pName) == 0,
                       "two tile sets share a name");
        file.pTilesets.push_back(std::move(set));
    }
    for (int left = reader.U16(); left > 0 && reader.IsGood(); --left) {
        file.pLayers.push_back(readLayer(reader));
        reader.Require(namesExistingTiles(file.pLayers.back(), file.pTilesets), "a layer names a missing tile");
    }
    reader.Require(reader.IsAtEnd(), "bytes follow the last layer");
    // Written on success too, when it is empty.
    problem_ = reader.Problem();
    if (!reader.IsGood())
        return std::nullopt;
    return file;
}

} // namespace Deepcall
