/*
 * Holds the base statistics of every enemy kind and hands them out as one column per statistic. A
 * row in the private table gathers all the values of one enemy so that they can be read and
 * balanced side by side; the columns then split the table by field, and other code indexes them by
 * Type. Two hand-written lists follow the columns: Orders names each enemy in the table once, and
 * Specials is a shorter list with repeats. Orders mostly follows the table but puts SapphireGolem
 * before FrostBear, where the table has it last, so neither sequence can stand in for the other.
 */
#include "masterdata/Enemy.hpp"

#include "masterdata/Table.hpp"

namespace Master::Enemy {
namespace {

using enum Type;

// The rows are filled by position, so the order of these fields must match the columns of the
// table below. Swapping two fields of the same type, such as attack and defence, would still
// compile and would silently exchange their values. Brace initialisation does reject a fraction in
// an int field, so 1.5f as an attack value is a compile error.
struct Row {
    Type kind;
    // Not always the enumerator's spelling: HellHound has the key "Hellhound". Code that needs the
    // key must read it from Names and not derive it from the enumerator.
    std::string_view key;
    std::string_view name;
    // Experience and HP are 64-bit although the largest values here, 10500 and 113000 for
    // Sasquatch, would fit in 32 bits. Sums and products made from them therefore stay 64-bit as
    // well.
    std::int64_t exp;
    std::int64_t hp;
    // Time and value belong together and are tuned as a pair: Gargoyle combines the longest time,
    // 10, with the smallest value, 0.4, while Zombie has the shortest time, 2, with a value of 1.
    // No row has a time of 0.
    float recoveryTime;
    float recoveryValue;
    int attack;
    int defence;
    // This and the three fields after it are written as numbers like 90 or 2, not as fractions
    // like 0.9. Zero is a real value: Blob and FreshWall have 0 for hit, critical and
    // criticalDamage, so code that divides by one of these must allow for it.
    float hit;
    float evasion;
    float critical;
    float criticalDamage;
};

// clang-format off
constexpr Row Rows[]{
  // kind             key                name                       exp      HP  time value   atk  def hit eva crit  dmg
    {Slime,           "Slime",           "スライム",                 1,      4,    6,    1,    2,   0, 90,  5,   3,  50},
    {Rat,             "Rat",             "大ネズミ",                 3,     16,    5,    1,    3,   0, 90,  8,   3,  50},
    {Bigpudy,         "Bigpudy",         "ビッグプディ",            15,    250,    5,    1,   15,   1, 80,  8,   5,  50},
    {HellSlime,       "HellSlime",       "ヘルスライム",            75,    500,    6,    1,   18,   3, 80,  8,   3,  50},
    {Zombie,          "Zombie",          "ゾンビ",                   6,     25,    2,    1,   14,   0, 80,  4,   5,  75},
    {Skeleton,        "Skeleton",        "スケルトン",               7,     40,    4,    1,   16,   5, 80,  5,   5,  50},
    {Golem,           "Golem",           "ゴーレム",                12,     90,    4,    1,   30,   0, 60,  0,  10,  75},
    {SkeletonSoldier, "SkeletonSoldier", "スケルトンソルジャー",    30,    300,    5,    1,   24,   8, 80,  8,   8,  50},
    {BrokenGolem,     "BrokenGolem",     "壊れたゴーレム",         150,    700,    6,    1,   48,  10, 80,  5,   3,  50},
    {PoisonSlime,     "PoisonSlime",     "ポイズンスライム",         9,     45,    4,    5,   23,   0, 90, 10,   3,  50},
    {HellHound,       "Hellhound",       "ヘルハウンド",            15,     80,    3,    5,   26,   3, 75,  8,   3,  50},
    {Orc,             "Orc",             "オーク",                  21,    140,    5,    3,   28,   4, 80,  0,   5,  75},
    {OrcWarrior,      "OrcWarrior",      "オークウォリアー",        30,    320,    5,    3,   58,  10, 80,  0,   8,  75},
    {OrcZombie,       "OrcZombie",       "オークゾンビ",           150,    800,    6,    1,   62,  12, 80,  0,   3,  50},
    {OrcArcher,       "OrcArcher",       "オークアーチャー",        27,    120,    5,    3,   53,   6, 90,  8,   3,  50},
    {OrcLord,         "OrcLord",         "オークロード",            48,    690,    4,    3,   71,  18, 85,  3,   8, 100},
    {MotherOrc,       "MotherOrc",       "マザーオーク",           300,   1500,    6,    1,   75,  20, 80,  4,   3,  50},
    {Blob,            "Blob",            "ブロッブ",                36,    300,    4,    2,    0,   5,  0, 10,   0,   0},
    {Spider,          "Spider",          "スパイダー",              42,    260,    5,    1,   68,  11, 80,  3,   5,  50},
    {Gorm,            "Gorm",            "ゴーム",                  48,    380,    4,    1,   66,  10, 80,  3,   6,  55},
    {PetitDemon,      "PetitDemon",      "プチデーモン",            60,    900,    4,    2,   84,  20, 80,  3,   8,  75},
    {Peirugi,         "Peirugi",         "ペイルギ",               360,   1800,    4,    1,  100,  24, 80,  4,   5,  75},
    {SkeletonKnight,  "SkeletonKnight",  "スケルトンナイト",        66,    650,    4,    1,   77,  25, 80,  3,   8,  75},
    {SkeletonMage,    "SkeletonMage",    "スケルトンメイジ",        73,    520,    4,    1,   65,  14, 80,  4,   5,  60},
    {DreadSpider,     "DreadSpider",     "ドレッドスパイダー",     120,    870,    4,    1,   93,  26, 80,  4,   6,  75},
    {CurseSpider,     "CurseSpider",     "呪妖蜘蛛",               450,   1950,    4,    1,  113,  30, 80,  4,   5,  70},
    {Snail,           "Snail",           "スネイル",                93,    820, 2.5f, 1.5f,   88,  44, 95,  0,   5,  75},
    {Hornet,          "Hornet",          "ホーネット",             108,    640,    4,    1,   92,  32, 80, 10,   5,  50},
    {DeathTrap,       "DeathTrap",       "デストラップ",           135,    620,    4, 0.5f,  102,   0, 90,  0,   5,  50},
    {Lynx,            "Lynx",            "リンクス",               225,   1150,    3, 1.5f,  118,  33, 80, 10,  10,  60},
    {AcidFang,        "AcidFang",        "アシッドファング",       540,   2120,    3,    1,  128,  36, 85, 10,  12,  60},
    {Wraith,          "Wraith",          "レイス",                 153,    780,    4,    1,  115,  24, 80, 15,   5,  50},
    {Ghast,           "Ghast",           "ガスト",                 190,    850,    4,    1,  123,  23, 85, 10,   8,  75},
    {Gargoyle,        "Gargoyle",        "ガーゴイル",             420,   1750,   10, 0.4f,  130,  40, 90,  5,  12,  60},
    {GrimReaper,      "GrimReaper",      "死神",                   675,   3420,    4,    1,  155,  38, 80,  4,   5,  55},
    {DeathFrog,       "DeathFrog",       "デスフロッグ",           225,   1200,    3,    1,  132,  24, 95,  2,   4,  65},
    {DarkWitch,       "DarkWitch",       "ダークウィッチ",         285,   1380,    5, 0.5f,  148,  18, 98,  8,   5,  50},
    {Cyclops,         "Cyclops",         "サイクロプス",           630,   3040,    4,    1,  172,  34, 75,  2,  10,  75},
    {Titan,           "Titan",           "タイタン",               975,   5760,    4, 0.8f,  200,  48, 80,  2,   8,  65},
    {Poltergeist,     "Poltergeist",     "ポルターガイスト",       315,   2120,    4,    1,  167,  30, 80, 10,   5,  75},
    {Kerberos,        "Kerberos",        "ケルベロス",             360,   2920, 3.5f,    1,  188,  34, 85,  5,  15,  40},
    {BlackKnight,     "BlackKnight",     "ブラックナイト",         480,   3880,    5, 1.2f,  243,  62, 80,  2,   5,  50},
    {FreshWall,       "FreshWall",       "フレッシュウォール",    1350,   6500,    5,    1,  300,   0,  0,  0,   0,   0},
    {SandReaper,      "SandReaper",      "サンドリーパー",         750,   6400,    4,    1,  315,   0, 80,  3,   5,  50},
    {Troll,           "Troll",           "トロル",                 765,   7500, 3.5f, 1.2f,  325,  35, 85,  1,   6,  50},
    {Kentauros,       "Kentauros",       "ケンタウロス",          2100,  15000, 3.5f,    1,  585,  65, 85,  5,   4,  50},
    {Minotauros,      "Minotauros",      "ミノタウロス",          5250,  45250,    3, 1.5f,  975,  45, 80,  2,  10,  40},
    {RubyGolem,       "RubyGolem",       "ルビーゴーレム",        1000,  11500,    4,    1,  390,  90, 80,  3,   2,  50},
    {Demon,           "Demon",           "デーモン",              1050,  11400, 3.5f,    1,  400,  50, 85,  2,   4,  50},
    {ArcDemon,        "ArcDemon",        "アークデーモン",        2800,  23500,    4,    1,  720,  65, 85,  2,   6,  60},
    {Saccubus,        "Saccubus",        "サキュバス",            7000,  69000,    4,    1, 1200,  55, 85,  4,   3,  50},
    {LavaSlime,       "LavaSlime",       "ラヴァスライム",        1200,  14500,    4,    1,  464,  30, 80,  2,   5,  50},
    {LavaLizard,      "LavaLizard",      "ラヴァリザード",        1300,  16000,    4,    1,  475,  45, 85,  2,   4,  50},
    {Efreet,          "Efreet",          "イフリート",            3500,  30250,    4,    1,  855,  50, 80,  4,   6,  60},
    {Phoenix,         "Phoenix",         "フェニックス",          8800,  91250,    4, 1.5f, 1425,  65, 85,  5,   8,  50},
    {Guilotine,       "Guilotine",       "ギロチン",              1450,  19000,    4,    1,  550,  45, 90,  2,   4,  55},
    {Undine,          "Undine",          "ウンディーネ",          1600,  20000,    4,    1,  532,  80, 85,  2,   4,  50},
    {FrostBear,       "FrostBear",       "フロストベア",          4200,  38000,    3, 1.2f,  990,  60, 80,  2,   6,  70},
    {Sasquatch,       "Sasquatch",       "サスカッチ",           10500, 113000, 3.5f, 1.4f, 1650,  75, 85,  2,  10,  75},
    {SapphireGolem,   "SapphireGolem",   "サファイアゴーレム",    1800,  19500,    4,    1,  520, 125, 85,  3,   2,  50},
};
// clang-format on

} // namespace

// Find on this column goes from a key back to its row, or gives -1 for an unknown key. The
// comparison is exact and case-sensitive, so "HellHound" is not found but "Hellhound" is.
constexpr PerKind<std::string_view> Names = Pick{Rows, &Row::key};
constexpr PerKind<std::string_view> LocNames = Pick{Rows, &Row::name};
// Each column's element type matches the field it is taken from; a field that changes type needs
// the same change here and in the declaration that other code sees.
constexpr PerKind<std::int64_t> Exps = Pick{Rows, &Row::exp};
constexpr PerKind<std::int64_t> Hp = Pick{Rows, &Row::hp};
// This column and the next take the recovery pair apart again, so a caller has to read both with
// the same Type.
constexpr PerKind<float> InitialHPRecovTime = Pick{Rows, &Row::recoveryTime};
constexpr PerKind<float> InitialHPRecovValue = Pick{Rows, &Row::recoveryValue};
// Atk[Type::Slime] gives 2 and Def[Type::Slime] gives 0. An index outside the table throws
// std::out_of_range, so a kind read from a save can be looked up without a separate range check.
constexpr PerKind<int> Atk = Pick{Rows, &Row::attack};
constexpr PerKind<int> Def = Pick{Rows, &Row::defence};
constexpr PerKind<float> HitInc = Pick{Rows, &Row::hit};
constexpr PerKind<float> EvaInc = Pick{Rows, &Row::evasion};
constexpr PerKind<float> CriticalProb = Pick{Rows, &Row::critical};
constexpr PerKind<float> CriticalDamage = Pick{Rows, &Row::criticalDamage};

// clang-format off
constexpr List<Type, Count> Orders{{
    Slime, Rat, Bigpudy, HellSlime, Zombie, Skeleton, Golem, SkeletonSoldier, BrokenGolem, PoisonSlime, HellHound, Orc,
    OrcWarrior, OrcZombie, OrcArcher, OrcLord, MotherOrc, Blob, Spider, Gorm, PetitDemon, Peirugi, SkeletonKnight,
    SkeletonMage, DreadSpider, CurseSpider, Snail, Hornet, DeathTrap, Lynx, AcidFang, Wraith, Ghast, Gargoyle,
    GrimReaper, DeathFrog, DarkWitch, Cyclops, Titan, Poltergeist, Kerberos, BlackKnight, FreshWall, SandReaper, Troll,
    Kentauros, Minotauros, RubyGolem, Demon, ArcDemon, Saccubus, LavaSlime, LavaLizard, Efreet, Phoenix, Guilotine,
    Undine, SapphireGolem, FrostBear, Sasquatch,
}};

// Indexed by position, not by Type, and the repeats take up positions of their own: Titan fills 8
// to 10, then Minotauros, Saccubus, Phoenix and Sasquatch take two each, up to index 18. Removing
// a repeat would move all later entries down by one. The length has to match the entries: with too
// few, the remaining places would silently hold the enumerator whose value is 0, and with too many
// the list doesn't compile. Find returns the first match, so Find(Titan) gives 8.
constexpr List<Type, 19> Specials{{
    HellSlime, BrokenGolem, OrcZombie, MotherOrc, Peirugi, CurseSpider, AcidFang, GrimReaper, Titan, Titan, Titan,
    Minotauros, Minotauros, Saccubus, Saccubus, Phoenix, Phoenix, Sasquatch, Sasquatch,
}};
// clang-format on

} // namespace Master::Enemy
