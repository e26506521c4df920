/*
 * Keeps one row per kind of townsperson or talkable object and splits the rows at compile time
 * into the two columns the header declares, one of keys and one of Japanese display names. Both
 * columns are drawn from the same rows, so a new kind needs its row here, its enumerator and a
 * higher `Count`.
 */
#include "masterdata/Npc.hpp"

#include "masterdata/Table.hpp"

namespace Master::Npc {
namespace {

using enum Type;

struct Row {
    Type kind;
    // The three dragons share one display name, so only the key tells `EarthDragon1` from
    // `EarthDragon2`.
    std::string_view key;
    std::string_view name;
};

// clang-format off
constexpr Row Rows[]{
  // kind               key                  name
    {Shopkeeper,        "Shopkeeper",        "マクビス : 商人"},
    {Carpenter,         "Carpenter",         "ダダッポ : 大工"},
    {Adboard,           "Adboard",           "他の世界のお店"},
    {Transmage,         "Transmage",         "カミュラ : 次元魔道士"},
    {Switch,            "Switch",            "スイッチ"},
    {Buyer,             "Buyer",             "ピーター : 買取屋"},
    {Bartender,         "Bartender",         "マスター : バーテンダー"},
    {Alchemist,         "Alchemist",         "キリ : 調合師"},
    {Blacksmith,        "Blacksmith",        "ペロ : 鍛冶屋"},
    {Priest,            "Priest",            "メメクサ : 神官"},
    {CaosGate,          "CaosGate",          "カオスゲート"},
    {GateCristal,       "GateCristal",       "ゲートクリスタル"},
    {GateCristalBroken, "GateCristalBroken", "破壊されたゲートクリスタル"},
    {Verusitu,          "Verusitu",          "ベルシツ"},
    {Seller,            "Seller",            "商人"},
    {Oldfighter,        "Oldfighter",        "ジジボブ : 老戦士"},
    {BagSeller,         "BagSeller",         "バギー : 鞄や"},
    {TreasureGate,      "TreasureGate",      "宝物庫"},
    {EarthDragon1,      "EarthDragon1",      "アースドラゴン"},
    {EarthDragon2,      "EarthDragon2",      "アースドラゴン"},
    {EarthDragon3,      "EarthDragon3",      "アースドラゴン"},
    {Bed,               "Bed",               "ベッド"},
    {Lamp,              "Lamp",              "ランプ"},
    {Hole,              "Hole",              "モグラ穴"},
    {QuestBoard,        "QuestBoard",        "クエストボード"},
};
// clang-format on

} // namespace

// The `extern` declaration in the header gives this constant external linkage; a `constexpr`
// variable alone would be private to this file.
constexpr PerKind<std::string_view> Names = Pick{Rows, &Row::key};
constexpr PerKind<std::string_view> LocNames = Pick{Rows, &Row::name};

} // namespace Master::Npc
