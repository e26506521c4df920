/*
 * Numbers every home-map object and declares the tables that are looked up by that number. A
 * `Type` value is the slot in each `PerKind` column, so category, layer, size, price and recipe of
 * an object all hang on it. The columns have room for the spare slots too, while `Orders` lists
 * just the real kinds and gives their positions. The small helpers at the end turn a kind or its
 * category into what a list needs: a position, a tab, or whether it stacks.
 */
#pragma once

#include "masterdata/Container.hpp"
#include "masterdata/Item.hpp"

/// What the carpenter builds and the player places on the home map.
namespace Master::Addon {

/// Four blocks (containers, walls, floors, others), each with spare slots so that saved models keep their meaning.
// clang-format off
enum class Type {
    // Values count on from the last explicit one, so inserting or deleting a name shifts the rest
    // of its block. Turn a new container into the next spare slot by renaming it in place. The
    // digits in a spare name are its distance from the start of the block.
    WoodenChest = 0,
    dummy_con01, dummy_con02, dummy_con03, dummy_con04, dummy_con05, dummy_con06, dummy_con07, dummy_con08, dummy_con09,
    dummy_con10, dummy_con11, dummy_con12, dummy_con13, dummy_con14, dummy_con15, dummy_con16, dummy_con17, dummy_con18,
    dummy_con19, dummy_con20, dummy_con21, dummy_con22, dummy_con23, dummy_con24, dummy_con25, dummy_con26, dummy_con27,
    dummy_con28, dummy_con29, dummy_con30, dummy_con31, dummy_con32, dummy_con33, dummy_con34, dummy_con35, dummy_con36,
    dummy_con37, dummy_con38, dummy_con39, dummy_con40, dummy_con41, dummy_con42, dummy_con43, dummy_con44, dummy_con45,
    dummy_con46, dummy_con47, dummy_con48, dummy_con49,
    // The explicit start keeps the walls at 50 whatever happens among the containers.
    // `WallStone2Short` is 60, and `dummy_wall11` follows as 50 + 11 = 61.
    WallStucco = 50, WallStuccoShort, FenceWood, WallStone, WallStoneShort, WallBrick, WallBrickShort, WallBone,
    WallBoneShort, WallStone2, WallStone2Short,
    dummy_wall11, dummy_wall12, dummy_wall13, dummy_wall14, dummy_wall15, dummy_wall16, dummy_wall17, dummy_wall18,
    dummy_wall19, dummy_wall20, dummy_wall21, dummy_wall22, dummy_wall23, dummy_wall24, dummy_wall25, dummy_wall26,
    dummy_wall27, dummy_wall28, dummy_wall29, dummy_wall30, dummy_wall31, dummy_wall32, dummy_wall33, dummy_wall34,
    dummy_wall35, dummy_wall36, dummy_wall37, dummy_wall38, dummy_wall39, dummy_wall40, dummy_wall41, dummy_wall42,
    dummy_wall43, dummy_wall44, dummy_wall45, dummy_wall46, dummy_wall47, dummy_wall48, dummy_wall49, dummy_wall50,
    dummy_wall51, dummy_wall52, dummy_wall53, dummy_wall54, dummy_wall55, dummy_wall56, dummy_wall57, dummy_wall58,
    dummy_wall59, dummy_wall60, dummy_wall61, dummy_wall62, dummy_wall63, dummy_wall64, dummy_wall65, dummy_wall66,
    dummy_wall67, dummy_wall68, dummy_wall69, dummy_wall70, dummy_wall71, dummy_wall72, dummy_wall73, dummy_wall74,
    dummy_wall75, dummy_wall76, dummy_wall77, dummy_wall78, dummy_wall79, dummy_wall80, dummy_wall81, dummy_wall82,
    dummy_wall83, dummy_wall84, dummy_wall85, dummy_wall86, dummy_wall87, dummy_wall88, dummy_wall89, dummy_wall90,
    dummy_wall91, dummy_wall92, dummy_wall93, dummy_wall94, dummy_wall95, dummy_wall96, dummy_wall97, dummy_wall98,
    dummy_wall99,
    // The walls end at 50 + 99 = 149, so there is neither gap nor overlap. The language accepts
    // two names with one value, so a block grown past its end would share slots with the next
    // without an error.
    FloorTile = 150, FloorWood, FloorStone, FloorStone2,
    dummy_floor04, dummy_floor05, dummy_floor06, dummy_floor07, dummy_floor08, dummy_floor09, dummy_floor10,
    dummy_floor11, dummy_floor12, dummy_floor13, dummy_floor14, dummy_floor15, dummy_floor16, dummy_floor17,
    dummy_floor18, dummy_floor19, dummy_floor20, dummy_floor21, dummy_floor22, dummy_floor23, dummy_floor24,
    dummy_floor25, dummy_floor26, dummy_floor27, dummy_floor28, dummy_floor29, dummy_floor30, dummy_floor31,
    dummy_floor32, dummy_floor33, dummy_floor34, dummy_floor35, dummy_floor36, dummy_floor37, dummy_floor38,
    dummy_floor39, dummy_floor40, dummy_floor41, dummy_floor42, dummy_floor43, dummy_floor44, dummy_floor45,
    dummy_floor46, dummy_floor47, dummy_floor48, dummy_floor49, dummy_floor50, dummy_floor51, dummy_floor52,
    dummy_floor53, dummy_floor54, dummy_floor55, dummy_floor56, dummy_floor57, dummy_floor58, dummy_floor59,
    dummy_floor60, dummy_floor61, dummy_floor62, dummy_floor63, dummy_floor64, dummy_floor65, dummy_floor66,
    dummy_floor67, dummy_floor68, dummy_floor69, dummy_floor70, dummy_floor71, dummy_floor72, dummy_floor73,
    dummy_floor74, dummy_floor75, dummy_floor76, dummy_floor77, dummy_floor78, dummy_floor79, dummy_floor80,
    dummy_floor81, dummy_floor82, dummy_floor83, dummy_floor84, dummy_floor85, dummy_floor86, dummy_floor87,
    dummy_floor88, dummy_floor89, dummy_floor90, dummy_floor91, dummy_floor92, dummy_floor93, dummy_floor94,
    dummy_floor95, dummy_floor96, dummy_floor97, dummy_floor98, dummy_floor99,
    // This block has 200 slots, 250 to 449, which is why `Count` is 450. `Count` is written by
    // hand and must stay one above the highest value.
    Bed = 250, Farm, Kitchen, MemoryBook,
    dummy_other04, dummy_other05, dummy_other06, dummy_other07, dummy_other08, dummy_other09, dummy_other10,
    dummy_other11, dummy_other12, dummy_other13, dummy_other14, dummy_other15, dummy_other16, dummy_other17,
    dummy_other18, dummy_other19, dummy_other20, dummy_other21, dummy_other22, dummy_other23, dummy_other24,
    dummy_other25, dummy_other26, dummy_other27, dummy_other28, dummy_other29, dummy_other30, dummy_other31,
    dummy_other32, dummy_other33, dummy_other34, dummy_other35, dummy_other36, dummy_other37, dummy_other38,
    dummy_other39, dummy_other40, dummy_other41, dummy_other42, dummy_other43, dummy_other44, dummy_other45,
    dummy_other46, dummy_other47, dummy_other48, dummy_other49, dummy_other50, dummy_other51, dummy_other52,
    dummy_other53, dummy_other54, dummy_other55, dummy_other56, dummy_other57, dummy_other58, dummy_other59,
    dummy_other60, dummy_other61, dummy_other62, dummy_other63, dummy_other64, dummy_other65, dummy_other66,
    dummy_other67, dummy_other68, dummy_other69, dummy_other70, dummy_other71, dummy_other72, dummy_other73,
    dummy_other74, dummy_other75, dummy_other76, dummy_other77, dummy_other78, dummy_other79, dummy_other80,
    dummy_other81, dummy_other82, dummy_other83, dummy_other84, dummy_other85, dummy_other86, dummy_other87,
    dummy_other88, dummy_other89, dummy_other90, dummy_other91, dummy_other92, dummy_other93, dummy_other94,
    dummy_other95, dummy_other96, dummy_other97, dummy_other98, dummy_other99, dummy_other100, dummy_other101,
    dummy_other102, dummy_other103, dummy_other104, dummy_other105, dummy_other106, dummy_other107, dummy_other108,
    dummy_other109, dummy_other110, dummy_other111, dummy_other112, dummy_other113, dummy_other114, dummy_other115,
    dummy_other116, dummy_other117, dummy_other118, dummy_other119, dummy_other120, dummy_other121, dummy_other122,
    dummy_other123, dummy_other124, dummy_other125, dummy_other126, dummy_other127, dummy_other128, dummy_other129,
    dummy_other130, dummy_other131, dummy_other132, dummy_other133, dummy_other134, dummy_other135, dummy_other136,
    dummy_other137, dummy_other138, dummy_other139, dummy_other140, dummy_other141, dummy_other142, dummy_other143,
    dummy_other144, dummy_other145, dummy_other146, dummy_other147, dummy_other148, dummy_other149, dummy_other150,
    dummy_other151, dummy_other152, dummy_other153, dummy_other154, dummy_other155, dummy_other156, dummy_other157,
    dummy_other158, dummy_other159, dummy_other160, dummy_other161, dummy_other162, dummy_other163, dummy_other164,
    dummy_other165, dummy_other166, dummy_other167, dummy_other168, dummy_other169, dummy_other170, dummy_other171,
    dummy_other172, dummy_other173, dummy_other174, dummy_other175, dummy_other176, dummy_other177, dummy_other178,
    dummy_other179, dummy_other180, dummy_other181, dummy_other182, dummy_other183, dummy_other184, dummy_other185,
    dummy_other186, dummy_other187, dummy_other188, dummy_other189, dummy_other190, dummy_other191, dummy_other192,
    dummy_other193, dummy_other194, dummy_other195, dummy_other196, dummy_other197, dummy_other198, dummy_other199,
};
// clang-format on
inline constexpr int Count = 450;

// One `T` for each value from 0 to `Count` - 1, with the `Type` itself as the index.
template <class T>
using PerKind = Column<Type, T, Count>;

// `None` stands first and so has the value 0, which is what a value-initialised entry holds.
enum class Category { None, Container, Wall, WallShort, Fence, Floor, Other };

/// Two objects may share a cell only on different layers.
enum class SettingLayer { None, Floor, FloorOver, Wall, WallOver };

/// In cells. A placed object extends left and up from its saved cell.
struct Size {
    // With a width of 2, an object saved at column 5 covers columns 4 and 5.
    int width = 0;
    int height = 0;
};

/// An object that owns a container of the given kind.
struct Storage {
    // The two enums number their kinds separately, so convert through this pair and not by a cast,
    // even where the names match.
    Type addon;
    Container::Type container;
};

// The 1 is the number of rows, so a second container kind needs a larger size as well as a row.
inline constexpr List<Storage, 1> ContainerTypes{{{Type::WoodenChest, Container::Type::WoodenChest}}};

// The size is 1 container, 11 walls and fences, 4 floors and 4 others. It has to grow whenever a
// spare slot becomes a real kind.
extern const List<Type, 20> Orders;           ///< The real kinds in display order.
extern const PerKind<std::string_view> Names; ///< Sprites of the atlas "Item".
extern const PerKind<std::string_view> LocNames;
extern const PerKind<Category> Categories;
extern const PerKind<std::int64_t> Stacknum;
extern const PerKind<std::int64_t> SellPirce;
extern const PerKind<bool> Passable;
extern const PerKind<SettingLayer> SettingLayers;
extern const PerKind<Item::Kind> UnlockKeys; ///< The item whose first pick-up lets the carpenter build it.
// An entry left at its default is 0 by 0 cells, not 1 by 1.
extern const PerKind<Size> CellSizes;
extern const PerKind<std::string_view> Details;
extern const PerKind<Recipe> MakeRes;

/// The position in `Orders`, or -1.
inline int GetOrder(Type type_) {
    // A spare slot is not in the list and gives -1, so check the result before using it as an
    // index.
    return Orders.Find(type_);
}

inline int GetOrder(int type_) {
    // The braces accept any int without a range check, since the enum's underlying type is int. A
    // number that no kind has, such as 999, is not found and gives -1.
    return GetOrder(Type{type_});
}

/// The tab that a category is listed under: low walls and fences count as walls.
constexpr Category GetTab(Category category_) {
    // Every other category, `None` included, comes back unchanged, so applying this twice does no
    // harm.
    return category_ == Category::WallShort || category_ == Category::Fence ? Category::Wall : category_;
}

inline bool IsStackable(Type type_) {
    // A kind whose category is `None` counts as stackable too. The column is indexed directly, so
    // the kind must lie between 0 and `Count` - 1.
    return Categories[type_] != Category::Container;
}

} // namespace Master::Addon
