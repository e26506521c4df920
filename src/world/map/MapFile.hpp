#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Deepcall {

/// The contents of a binary map file. Rows count from the top, and the first layer is drawn on top.
struct MapFile {
    /// No layer is wider or higher, so that a damaged size cannot ask for a huge grid.
    static constexpr int MaxSide = 256;
    static constexpr std::string_view EnemyTileset = "enemies";
    static constexpr std::string_view CampTileset = "camp_dragon";

    struct Tileset {
        /// A file may hold other values; they count as `Plain`.
        enum class Source : std::uint8_t { Plain = 1, PlainAnimated, Joining, JoiningAnimated };

        struct Tile {
            Source pSrcType = Source::Plain;
            std::uint16_t pXLoc = 0;
            std::uint16_t pYLoc = 0;
            std::uint8_t pWall = 0;
            std::uint16_t pAnimFrameNum = 0;
            std::uint16_t pAnimFrameRate = 0;

            bool IsSolid() const { return pWall == 1; }
            bool IsJoining() const { return pSrcType == Source::Joining || pSrcType == Source::JoiningAnimated; }
            bool IsAnimated() const { return pSrcType == Source::PlainAnimated || pSrcType == Source::JoiningAnimated; }
        };

        std::string pName;
        std::uint16_t pXnum = 0;
        std::uint16_t pYnum = 0;
        std::uint16_t pTileWid = 0;
        std::uint16_t pTileHei = 0;
        std::vector<Tile> pTiles;

        /// The first tile whose picture is that cell of the sheet.
        const Tile* GetTile(int x_, int y_) const;
        bool HasTexture() const { return pName != EnemyTileset && pName != CampTileset; }
    };

    struct Layer {
        /// A file may hold other values; their cells carry positions only.
        enum class Type : std::uint8_t { Tiles = 1, Trigger, Number, Text, SecondNumber };

        struct Tile {
            std::uint16_t pXLoc = 0;
            std::uint16_t pYLoc = 0;
            /// The index into the layer's tile set, or the number of a number layer.
            std::uint32_t pNum = 0;
            std::string pText;
        };

        std::string pName;
        Type pLayerType = Type::Tiles;
        std::uint16_t pXnum = 0;
        std::uint16_t pYnum = 0;
        std::uint16_t pTilesetIndex = 0;
        std::vector<Tile> pTiles;

        /// The first stored cell at that place.
        const Tile* GetTile(int x_, int y_) const;
    };

    std::vector<Tileset> pTilesets;
    std::vector<Layer> pLayers;

    /// None for a damaged file, with the reason in `problem_`. In a file that is accepted every cell lies inside its
    /// layer, and every tile layer but "camp_dragon" names tiles that exist.
    static std::optional<MapFile> Read(std::span<const std::uint8_t> bytes_, std::string& problem_);

    /// The first layer of that name.
    const Layer* GetLayerWithName(std::string_view name_) const;
};

} // namespace Deepcall
