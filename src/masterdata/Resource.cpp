/*
 * Describes the 76 resources in one row each and splits the rows at compile time into one column
 * per property. The rows follow the order of the enumerators, while `Orders` is a second list,
 * kept by hand, that gives the display order: `Iron` has the value 3 but stands at position 8
 * there. A new kind needs an enumerator, a higher `Count`, a row here and a place in `Orders`,
 * since `GetOrder` answers -1 for a kind that is not listed. The recipes and unlock lists of the
 * same header are built apart from these rows.
 */
#include "masterdata/Resource.hpp"

#include "masterdata/Table.hpp"

namespace Master::Resource {
namespace {

using enum Type;

// The rows are filled by position, not by field name. Swapping two neighbours of the same type,
// such as `stack` and `lot` or `key` and `name`, would still compile and silently exchange their
// values.
struct Row {
    // Must agree with the row's place: `Oil` is 0 and comes first, `BlackIron` is 75 and comes
    // last.
    Type kind;
    // Not unique. The six seeds share the key `Seed` and so one sprite, which means that a key
    // cannot be turned back into a kind.
    std::string_view key;
    // Japanese display text, distinct even where the key is not: each of the six seeds is named
    // after its own plant.
    std::string_view name;
    // True for the potions, dishes and charms, but also for `Oil`, `Moss`, `Mushroom`,
    // `ChaosMushroom` and `EverTranstone`. Seeds and treasure keys are false, although their texts
    // describe something the player does with them.
    bool usable;
    // Follows a few steps: 99 for five bulk materials such as `Stone` and `Log`, 50 for `Iron` and
    // much of the monster loot, 10 for nearly all the rest, and 1 for `EverTranstone`.
    std::int64_t stack;
    // Does not exceed `stack` in any row. It is often much smaller: a full stack of 99 `Stone`
    // takes ten listings, nine of 10 and one of 9.
    std::int64_t lot;
    // Above zero in every usable row. The reverse does not hold: `SoulSlot` has 10 but is not
    // usable, so a cool time is no test for whether a kind can be used.
    float coolTime;
    // Runs from 5 for basic materials to 10000 for `EverTranstone`, `SoulSlot` and
    // `TreasureKeyGold`. No row has a price of 0.
    std::int64_t price;
    // Plain text with its numbers typed in, so nothing keeps it in step with the effects. The
    // spawn charms show the link: `SpawnUp` promises 5 minutes and has a cool time of 300 seconds,
    // `SpawnUpII` 10 minutes and 600, `SpawnUpIII` 15 minutes and 900. Change both together.
    std::string_view detail;
};

// clang-format off
constexpr Row Rows[]{
  // kind                 key                    name                  usable stack lot cool  price
    {Oil,                 "Oil",                 "オイル",             true,    10, 10,   1,     5,
     "使用するとランタンの燃料を一杯に補充できる"},
    {Stone,               "Stone",               "石",                 false,   99, 10,   0,     5,
     "壁などの材料になる"},
    {Clay,                "Clay",                "粘土",               false,   99, 10,   0,     5,
     "粘り気のある土。レンガや陶器の材料となる"},
    {Iron,                "Iron",                "鉄鉱石",             false,   50, 10,   0,    20,
     "岩肌から取れるかたい鉱石。装備品の強化に必要となる"},
    {Stringy,             "Stringy",             "ネバネバ",           false,   99, 10,   0,     5,
     "軟体モンスターから取れる粘着性の高い物質。家具の作成に必要となる"},
    {Moss,                "Moss",                "露苔",               true,    10, 10,  14,    30,
     "使用するとパーティ全員のHPを少量回復する。回復系アイテムの調合に必要となる"},
    {Log,                 "Log",                 "木材",               false,   99, 10,   0,     5,
     "家具を作成するための基本材料"},
    {Transtone,           "Transtone",           "転送石",             false,   99, 10,   0,   100,
     "次元魔法で空間の転送を行う際に必要となる素材"},
    {Mushroom,            "Mushroom",            "興奮茸",             true,    10, 10,   5,    30,
     "食べると少しの間早く歩けるようになる"},
    {HealPotion,          "HealPotion",          "回復ポーション",     true,    10, 10,   3,    40,
     "飲むとパーティ全員のHPを40回復する"},
    {FastPotion,          "FastPotion",          "俊足ポーション",     true,    10, 10,   2,    40,
     "飲むと一定時間早く歩けるようになる。使用者にしか効果はない"},
    {RatTail,             "RatTail",             "ネズミの尻尾",       false,   50, 10,   0,    40,
     "大きなネズミの尻尾"},
    {SoftEye,             "SoftEye",             "やわらかな眼球",     false,   50, 10,   0,    80,
     "ゼリー状のやわらかい眼球"},
    {RottenMeat,          "RottenMeat",          "腐った肉",           false,   50, 10,   0,    50,
     "強烈な腐臭はするものの魔力を感じる腐った肉。調合に必要となる"},
    {DurableBone,         "DurableBone",         "丈夫な骨",           false,   50, 10,   0,    40,
     "簡単には折れない密度の高い骨"},
    {Circuit,             "Circuit",             "魔力回路",           false,   50, 10,   0,   200,
     "不思議な模様が発光している板"},
    {Fur,                 "Fur",                 "怪物の毛皮",         false,   50, 10,   0,    80, "魔力を帯びた毛皮"},
    {OrcFang,             "OrcFang",             "オークの牙",         false,   50, 10,   0,    80,
     "頑丈そうなオークの牙"},
    {Yarn,                "Yarn",                "蜘蛛の糸",           false,   50, 10,   0,   100, "丈夫な糸の束"},
    {ConvertPotion,       "ConvertPotion",       "変換ポーション",     true,    10, 10,  20,   100,
     "使用するとHPが半分減るが、MPが大幅に回復する。使用者にしか効果はない"},
    {Honey,               "Honey",               "はちみつ",           false,   10, 10,   0,   150,
     "甘いはちみつ。お腹を痛めたペロにあげると喜ぶ"},
    {ChaosMushroom,       "ChaosMushroom",       "禍茸",               true,    10, 10,  10,   120,
     "魔界で採れる気味の悪い見た目のキノコ。食べると一定時間早く歩けるようになる"},
    {HealPotionII,        "HealPotionII",        "回復ポーションII",   true,    10, 10,   5,   180,
     "飲むとパーティ全員のHPを150回復する"},
    {FastPotionII,        "FastPotionII",        "俊足ポーションII",   true,    10, 10,  60,   200,
     "飲むと長時間早く歩けるようになる。使用者にしか効果はない"},
    {SeedWheat,           "Seed",                "小麦の種",           false,   10, 10,   0,    20,
     "畑に植えると小麦が育つ"},
    {SeedCarrot,          "Seed",                "ニンジンの種",       false,   10, 10,   0,    20,
     "畑に植えるとニンジンが育つ"},
    {SeedCabbage,         "Seed",                "キャベツの種",       false,   10, 10,   0,    20,
     "畑に植えるとキャベツが育つ"},
    {SeedLettuce,         "Seed",                "レタスの種",         false,   10, 10,   0,    20,
     "畑に植えるとレタスが育つ"},
    {SeedTomato,          "Seed",                "トマトの種",         false,   10, 10,   0,    20,
     "畑に植えるとトマトが育つ"},
    {SeedPotato,          "Seed",                "ジャガイモの種",     false,   10, 10,   0,    20,
     "畑に植えるとジャガイモが育つ"},
    {Wheat,               "Wheat",               "小麦",               false,   10, 10,   0,    50, "食材"},
    {Carrot,              "Carrot",              "ニンジン",           false,   10, 10,   0,    50, "食材"},
    {Cabbage,             "Cabbage",             "キャベツ",           false,   10, 10,   0,    50, "食材"},
    {Lettuce,             "Lettuce",             "レタス",             false,   10, 10,   0,    50, "食材"},
    {Tomato,              "Tomato",              "トマト",             false,   10, 10,   0,    50, "食材"},
    {Potato,              "Potato",              "ジャガイモ",         false,   10, 10,   0,    50, "食材"},
    {BeastMeat,           "BeastMeat",           "獣の肉",             false,   10, 10,   0,    50, "食材"},
    {MonsterMeat,         "MonsterMeat",         "魔物の肉",           false,   10, 10,   0,    50, "食材"},
    {MonsterHardMeat,     "MonsterHardMeat",     "魔物の硬い肉",       false,   10, 10,   0,    50, "食材"},
    {RedMeat,             "RedMeat",             "魔物の赤い肉",       false,   10, 10,   0,    50, "食材"},
    {MarbleMeat,          "MarbleMeat",          "魔物の霜降肉",       false,   10, 10,   0,   100, "食材"},
    {Bread,               "Bread",               "パン",               true,    10, 10,   1,   100,
     "地上に戻るまで、最大HPが10%増加する"},
    {HoneyBread,          "HoneyBread",          "ハチミツパン",       true,    10, 10,   1,   100,
     "地上に戻るまで、最大HPが20%増加し、攻撃力が20%増加する"},
    {FriedVegetables,     "FriedVegetables",     "野菜炒め",           true,    10, 10,   1,   100,
     "地上に戻るまで、最大HPが20%増加する"},
    {FriedMeatVegetables, "FriedMeatVegetables", "肉野菜炒め",         true,    10, 10,   1,   100,
     "地上に戻るまで、最大HPが20%し、攻撃力が10%増加し、防御力が10%増加する"},
    {Salad,               "Salad",               "サラダ",             true,    10, 10,   1,   100,
     "地上に戻るまで、最大MPが20%増加する"},
    {GarlicPotato,        "GarlicPotato",        "ガーリックポテト",   true,    10, 10,   1,   100,
     "地上に戻るまで、攻撃力が15%増加する"},
    {TomatoPasta,         "TomatoPasta",         "トマトパスタ",       true,    10, 10,   1,   100,
     "地上に戻るまで、最大HPが20%増加し、最大MPが20%増加する"},
    {EyePasta,            "EyePasta",            "目玉パスタ",         true,    10, 10,   1,   100,
     "地上に戻るまで、最大HPが20%増加し、最大MPが100%増加し、攻撃力が10%増加する"},
    {MushroomPasta,       "MushroomPasta",       "キノコパスタ",       true,    10, 10,   1,   100,
     "地上に戻るまで、攻撃速度と歩行速度が増加する"},
    {BoneSoup,            "BoneSoup",            "ボーンスープ",       true,    10, 10,   1,   100,
     "地上に戻るまで、最大HPが40%増加し、防御力が20%増加する"},
    {Steak,               "Steak",               "ステーキ",           true,    10, 10,   1,   100,
     "地上に戻るまで、最大HPが40%増加し、最大MPが20%増加する"},
    {PowerSteak,          "PowerSteak",          "筋肉ステーキ",       true,    10, 10,   1,   100,
     "地上に戻るまで、最大HPが80%増加し、最大MPが40%増加し、攻撃力が10%増加する"},
    {BloodSteak,          "BloodSteak",          "赤身ステーキ",       true,    10, 10,   1,   100,
     "地上に戻るまで、最大HPが40%増加し、最大MPが80%増加し、攻撃力が10%増加する"},
    {MarbledSteak,        "MarbledSteak",        "霜降りステーキ",     true,    10, 10,   1,   100,
     "地上に戻るまで、最大HPが100%増加し、最大MPが100%増加し、防御力が10%増加する"},
    {SpeedPotion,         "SpeedPotion",         "速振ポーション",     true,    10, 10,  30,    60,
     "飲むと一定時間攻撃速度が増加する。使用者にしか効果はない"},
    {PowerPotion,         "PowerPotion",         "怪力ポーション",     true,    10, 10,  30,    60,
     "飲むと一定時間攻撃力が増加する。使用者にしか効果はない"},
    {ColdHeart,           "ColdHeart",           "氷の心臓",           false,   10, 10,   0,   100, ""},
    {HotPotion,           "HotPotion",           "発熱ポーション",     true,    10, 10, 100,   100,
     "飲むと一定時間パーティ全員が寒さに強くなる"},
    {ColdPotion,          "ColdPotion",          "冷却ポーション",     true,    10, 10, 100,   120,
     "飲むと一定時間パーティ全員が熱さに強くなる"},
    {LavaStone,           "LavaStone",           "炎岩石",             false,   10, 10,   0,   150,
     "魔界の炎で焼かれた岩石。装備品の強化が利用できる"},
    {IceStone,            "IceStone",            "氷岩石",             false,   10, 10,   0,   150,
     "衝撃で冷気を放つ魔界の岩石。装備品の強化に利用できる"},
    {SuperIceStone,       "SuperIceStone",       "無限氷石",           false,   10, 10,   0,   200,
     "魔界の冷気が凝縮した塊。装備品の強化に利用できる"},
    {SuperLavaStone,      "SuperLavaStone",      "獄界炎石",           false,   10, 10,   0,   200,
     "地獄の業火で焼かれ続けた岩石。装備品の強化に利用できる"},
    {ThinLeather,         "ThinLeather",         "薄皮",               false,   50, 10,   0,    60, "書物の材料になる"},
    {EverTranstone,       "EverTranstone",       "永久転送石",         true,     1,  1,  10, 10000,
     "特定のフロアに転送することが可能。何度でも使用できる"},
    {SoulSlot,            "SoulSlot",            "魂の器",             false,   10,  1,  10, 10000,
     "装備品に埋め込むと魂のスロットが一つ増える。スロットは最大４つまで増やせる"},
    {TreasureKeyWhite,    "TreasureKeyWhite",    "宝物庫の鍵【白】",   false,   10,  1,   0,  1000,
     "宝物庫の扉を開けることができる"},
    {TreasureKeyRed,      "TreasureKeyRed",      "宝物庫の鍵【赤】",   false,   10,  1,   0,  2000,
     "宝物庫の扉を開けることができる"},
    {TreasureKeyBlue,     "TreasureKeyBlue",     "宝物庫の鍵【青】",   false,   10,  1,   0,  5000,
     "宝物庫の扉を開けることができる"},
    {TreasureKeyGold,     "TreasureKeyGold",     "宝物庫の鍵【金】",   false,   10,  1,   0, 10000,
     "宝物庫の扉を開けることができる"},
    {SpawnUp,             "SpawnUp",             "魔寄せの札",         true,    10,  5, 300,   500,
     "5分間、モンスター討伐時にレアバトルが発生する確率が上昇する"},
    {SpawnUpII,           "SpawnUpII",           "魔寄せの札【凶】",   true,    10,  5, 600,  1000,
     "10分間、モンスター討伐時にレアバトルが発生する確率が大きく上昇する"},
    {SpawnUpIII,          "SpawnUpIII",          "魔寄せの札【最凶】", true,    10,  5, 900,  3000,
     "15分間、モンスター討伐時にレアバトルやスペシャルバトルが発生する確率が大きく上昇する"},
    {MagicPotion,         "MagicPotion",         "魔力ポーション",     true,    10, 10,  40,   100,
     "飲むとパーティ全員のMPが100回復する"},
    {BlackIron,           "BlackIron",           "黒鉄",               false,   10, 10,   0,   250, "黒紫に光る鉄"},
};
// clang-format on

} // namespace

// These columns are compile-time constants, so static initialisers in other files can read them
// without depending on the order of initialisation. The views point at string literals, which last
// for the whole run.
constexpr PerKind<std::string_view> Names = Pick{Rows, &Row::key};
// Taken from the same rows as `Names`, so the sprite and the label of a kind cannot drift apart by
// an edit to one table alone.
constexpr PerKind<std::string_view> LocNames = Pick{Rows, &Row::name};
// Says only whether a kind can be used, not what using it does; these rows hold no effect beyond
// the wording of `detail`.
constexpr PerKind<bool> Usables = Pick{Rows, &Row::usable};
// The element type is the same 64-bit integer as in the row, so the limit passes through without
// narrowing.
constexpr PerKind<std::int64_t> Stacknum = Pick{Rows, &Row::stack};
// Separate from `Stacknum` because the two limits differ: `SpawnUp` stacks to 10 but is listed at
// most 5 at a time.
constexpr PerKind<std::int64_t> Lot = Pick{Rows, &Row::lot};
// Ranges from 0 to 900. Dishes all have 1, while the potions spread from 2 for `FastPotion` to 100
// for `HotPotion` and `ColdPotion`.
constexpr PerKind<float> CoolTimes = Pick{Rows, &Row::coolTime};
// The spelling is shared with the declaration in the header; renaming one side alone would leave
// the declared column without a definition.
constexpr PerKind<std::int64_t> SellPirce = Pick{Rows, &Row::price};
// Longer texts stand on a second line of their row, but they are still its last field and belong
// to the kind above them.
constexpr PerKind<std::string_view> Details = Pick{Rows, &Row::detail};

// clang-format off
constexpr List<Type, Count> Orders{{
    Oil, Stone, Clay, Stringy, Moss, Log, Mushroom, ChaosMushroom, Iron, LavaStone, IceStone, SuperIceStone,
    SuperLavaStone, Transtone, EverTranstone, SoulSlot, TreasureKeyWhite, TreasureKeyRed, TreasureKeyBlue,
    TreasureKeyGold, SpawnUp, SpawnUpII, SpawnUpIII, HealPotion, FastPotion, ConvertPotion, HealPotionII, FastPotionII,
    SpeedPotion, PowerPotion, HotPotion, ColdPotion, MagicPotion, RatTail, SoftEye, DurableBone, ColdHeart, ThinLeather,
    Circuit, Fur, OrcFang, Yarn, Honey, BlackIron, RottenMeat, BeastMeat, MonsterMeat, MonsterHardMeat, RedMeat,
    MarbleMeat, SeedWheat, SeedCarrot, SeedCabbage, SeedLettuce, SeedTomato, SeedPotato, Wheat, Carrot, Cabbage,
    Lettuce, Tomato, Potato, Bread, HoneyBread, FriedVegetables, FriedMeatVegetables, Salad, GarlicPotato, TomatoPasta,
    EyePasta, MushroomPasta, BoneSoup, Steak, PowerSteak, BloodSteak, MarbledSteak,
}};
// clang-format on

} // namespace Master::Resource
