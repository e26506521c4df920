/*
 * Serialises a map as a flat run of bytes, tile sets first and layers after them. Counts and
 * lengths go before what they count, and a type goes before the fields that depend on it, so the
 * bytes can be read from front to back. A number is as wide as its C++ type, so changing a field's
 * type in MapFile, or a cast here, changes the format.
 */
#include "bake/maps/MapWriter.hpp"

namespace Bake {
namespace {

using Deepcall::MapFile;
using Bytes = std::vector<std::uint8_t>;

/// Appends each value in little-endian order, as wide as its type.
template <class... Values>
void put(Bytes& bytes, Values... values) {
    // The value passes through 32 bits, so a type may be at most four bytes wide. A 16-bit 258
    // becomes the bytes 2 and 1.
    const auto putOne = [&](std::uint32_t value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    (putOne(static_cast<std::uint32_t>(values), sizeof(Values)), ...);
}

void putText(Bytes& bytes, std::string_view text) {
    put(bytes, static_cast<std::uint16_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void putTileset(Bytes& bytes, const MapFile::Tileset& set) {
    putText(bytes, set.pName);
    put(bytes, set.pXnum, set.pYnum, set.pTileWid, set.pTileHei, static_cast<std::uint32_t>(set.pTiles.size()));
    for (const auto& tile : set.pTiles) {
        put(bytes, tile.pSrcType, tile.pXLoc, tile.pYLoc, tile.pWall);
        // The source type written just before tells a reader whether these two fields follow, so
        // tile records differ in length.
        if (tile.IsAnimated())
            put(bytes, tile.pAnimFrameNum, tile.pAnimFrameRate);
    }
}

void putLayer(Bytes& bytes, const MapFile::Layer& layer) {
    using enum MapFile::Layer::Type;
    putText(bytes, layer.pName);
    put(bytes, layer.pLayerType, layer.pXnum, layer.pYnum, static_cast<std::uint32_t>(layer.pTiles.size()));
    if (layer.pLayerType == Tiles)
        put(bytes, layer.pTilesetIndex);
    for (const auto& cell : layer.pTiles) {
        // In a layer of marks, the position is all that a cell has.
        put(bytes, cell.pXLoc, cell.pYLoc);
        if (layer.pLayerType == Tiles)
            put(bytes, static_cast<std::uint16_t>(cell.pNum));
        if (layer.pLayerType == Number || layer.pLayerType == SecondNumber)
            put(bytes, cell.pNum);
        if (layer.pLayerType == Text)
            putText(bytes, cell.pText);
    }
}

} // namespace

Bytes WriteMapFile(const MapFile& map) {
    Bytes bytes;
    put(bytes, static_cast<std::uint16_t>(map.pTilesets.size()));
    for (const auto& set : map.pTilesets)
        putTileset(bytes, set);
    put(bytes, static_cast<std::uint16_t>(map.pLayers.size()));
    for (const auto& layer : map.pLayers)
        putLayer(bytes, layer);
    return bytes;
}

} // namespace Bake
