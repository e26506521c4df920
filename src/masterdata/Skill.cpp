/*
 * Describes every skill in one row, with its reach, cost, timing and texts, and splits the rows at
 * compile time into one column per property. The first row stands for no skill at all and has
 * neutral values, so a lookup with `None` still gives an answer. Code elsewhere reads the columns
 * and not the rows, which are private to this file.
 */
#include "masterdata/Skill.hpp"

#include "masterdata/Table.hpp"

namespace Master::Skill {
namespace {

using enum Type;

// Rows are filled by position. The two times are neighbouring floats, so exchanging them would
// compile without complaint.
struct Row {
    Type kind;
    // Usually spelled like the enumerator, but not in every row: `ChaingLightning` has the key
    // `ChainLightning`. Take the key from here instead of deriving it.
    std::string_view key;
    // Not unique: `ArrowShoot` and `ArrowShootLong` share a name, as do the two scythe skills.
    std::string_view name;
    // Either -1 or a distance from 0 to 5. The -1 rows are `None` and skills such as healing,
    // curing and strengthening, while 0 belongs to real attacks such as `Iaigiri`. A test for
    // having no range must therefore be below zero, not zero or less.
    float range;
    // False in every row whose range is -1, but also for several attacks, such as `GroundShock`
    // and `Meteor`, so it cannot be worked out from the range.
    bool rightMove;
    // Counted in MP. Both plain arrow shots and `PhoenixWind` cost 0, so a cost of 0 does not mark
    // `None`.
    int cost;
    // Longer than the cast time in every row but `None`, where both are 0. `Kaitengiri` comes
    // close with 1.5 against 1.1.
    float coolTime;
    // `DaiKaitengiri` is a real skill with a cast time of 0, so code that divides by this value
    // has to allow for zero.
    float castTime;
    // Has to stay the last field. Seven rows, among them `GroundCrack` and `PhoenixWind`, leave it
    // out and get an empty view, which works only for trailing fields.
    std::string_view detail;
};

// clang-format off
constexpr Row Rows[]{
  // kind                   key                      name                      range right   MP  cool  cast
    {None,                  "",                      "",                         -1, false,  0,    0,    0},
    {Kaitengiri,            "Kaitengiri",            "回転斬り",                  0, true,   4, 1.5f, 1.1f,
     "体を回転させながら周囲の敵を攻撃する"},
    {Iaigiri,               "Iaigiri",               "居合斬り",                  0, true,   5,    4, 0.8f,
     "力をためて前方向に強烈な一撃を繰り出す"},
    {Daichizan,             "Daichizan",             "大地斬",                    4, true,  10,    8, 0.4f,
     "大地を切り裂く一撃を放ち衝撃波で前方の敵を攻撃する"},
    {GroundShock,           "GroundShock",           "衝撃波",                    0, false,  6,    6, 0.3f,
     "大地を攻撃して衝撃波を発生させる"},
    {FireBall,              "FireBall",              "ファイアボール",            3, true,   4,    4,    1,
     "火炎の弾を投げつける"},
    {Haganzan,              "Haganzan",              "破岩斬",                    0, true,  10,    8, 0.5f,
     "強烈な薙ぎ払いで眼前の敵を一掃する"},
    {Heal,                  "Heal",                  "ヒール",                   -1, false,  6,    7, 0.8f,
     "パーティ全員の体力を回復する"},
    {ArrowShoot,            "ArrowShoot",            "射矢",                      4, true,   0, 1.5f, 0.6f, "矢を放つ"},
    {GroundCrack,           "GroundCrack",           "グラウンドクラック",        1, true,  10,    5, 1.5f},
    {PeirugiBom,            "PeirugiBom",            "ペイルギボム",              1, false, 10,    5, 1.5f},
    {SpiderNet,             "SpiderNet",             "蜘蛛糸",                    1, false, 10,    5, 1.5f},
    {GrimReaperScythe,      "GrimReaperScythe",      "死神の鎌",                  1, true,  10,    5, 1.5f},
    {GrimReaperScytheRound, "GrimReaperScytheRound", "死神の鎌",                  1, true,  10,    5, 1.5f},
    {IceBite,               "IceBite",               "アイスバイト",           3.5f, true,   6,    6, 1.2f,
     "前方に氷を這わせる。氷に触れた敵が一定時間動けなくなる"},
    {ChaingLightning,       "ChainLightning",        "チェインライトニング",   2.5f, false, 10,    8, 1.5f,
     "雷を召喚する。雷に触れた敵の周囲にも落雷の可能性がある"},
    {ArrowShootLong,        "ArrowShootLong",        "射矢",                      5, true,   0, 1.5f, 0.6f,
     "遠くへ矢を放つ"},
    {WeaponThrow,           "WeaponThrow",           "ウェポンスロー",            3, true,   8,    2,    1,
     "装備中の武器を投げつける。一定確率で大ダメージを与える"},
    {Cry,                   "Cry",                   "渾身の叫び",               -1, false, 10,   60,    1,
     "力強い叫びで筋力を増加させ、一定時間攻撃力が増加する"},
    {WeaponFlash,           "WeaponFlash",           "一閃",                      2, true,  10,    8, 0.5f,
     "前方広範囲に斬撃を繰り出す"},
    {DaiKaitengiri,         "DaiKaitengiri",         "大回転斬り",                0, false, 14, 1.8f,    0,
     "大きく体を回転させながら周囲の敵を攻撃する。移動しながらの連続使用も可能"},
    {MyououRush,            "MyououRush",            "明王連斬",                  0, true,  18,   12,    2,
     "前方に無数の剣撃を放つ"},
    {Fury,                  "Fury",                  "渾身の怒り",               -1, false, 20,   60,    1,
     "湧き上がる闘志を力に変える。一定時間攻撃力が大きく増加する。渾身の叫びとあわせるとさらに攻撃力が上昇する"},
    {Refrect,               "Refrect",               "リフレクト",               -1, false, 10,   18, 0.5f,
     "ダメージを３回まで相手に跳ね返す"},
    {SummonFlame,           "SummonFlame",           "サモンフレイム",         2.5f, false, 16,   10,    1,
     "地獄の業火を喚び出す"},
    {IceStorm,              "IceStorm",              "アイスストーム",            4, false, 24,   18,    6,
     "氷の吹雪で周囲を攻撃する"},
    {Explosion,             "Explosion",             "エクスプロージョン",        3, false, 36,   15,    4,
     "空中に魔力を集中させ爆発を発生させる"},
    {Meteor,                "Meteor",                "メテオストライク",          3, false, 60,   26,    8,
     "自分の周囲に隕石を召喚する"},
    {Cure,                  "Cure",                  "キュア",                   -1, false, 10,    4, 0.8f,
     "パーティ全員を解毒する。強い毒は解毒に失敗することがある"},
    {Guard,                 "Guard",                 "ガード",                   -1, false, 16,   40, 0.2f,
     "パーティ全員の防御力を、一定時間1.4倍にする"},
    {Tornado,               "Tornado",               "トルネード",                3, false, 25,   14,    4,
     "前方に竜巻を発生させる"},
    {GreaterHeal,           "GreaterHeal",           "グレーターヒール",         -1, false, 14,   13, 0.8f,
     "パーティ全員の体力を大きく回復する"},
    {GreaterCure,           "GreaterCure",           "グレーターキュア",         -1, false, 13,    9, 0.8f,
     "パーティ全員を解毒する。強い毒への解毒率がキュアよりも高い"},
    {Aegis,                 "Aegis",                 "イージス",                 -1, false, 24,   60, 0.8f,
     "パーティ全員の防御力を、一定時間2倍にする"},
    {AirElemental,          "AirElemental",          "エアエレメンタル",          3, false, 48,   26,    5,
     "周囲に強烈な風の刃を放つ"},
    {PowerShot,             "PowerShot",             "剛撃",                      4, true,   3,    2, 0.6f,
     "力強く矢を放つ"},
    {PoisonShot,            "PoisonShot",            "毒撃",                      4, true,   4,   12, 0.6f,
     "毒を仕込んだ矢を放つ"},
    {LightningShot,         "LightningShot",         "雷撃",                      4, true,   8,   18, 0.6f,
     "雷をまとった矢を放つ"},
    {DoubleShot,            "DoubleShot",            "二連剛撃",                  4, true,   6,    5, 0.8f,
     "力強い矢を連続で放つ"},
    {GreaterPoisonShot,     "GreaterPoisonShot",     "猛毒撃",                    4, true,  12,   16, 0.6f,
     "猛毒を仕込んだ矢を放つ"},
    {TripleShot,            "TripleShot",            "三連剛撃",                  4, true,  10,   11,    1,
     "とても力強い矢を三連続で放つ"},
    {RaijinShot,            "RaijinShot",            "雷神",                      4, true,  24,   24,    5,
     "前方に雷の帯を出力する"},
    {PhoenixWind,           "PhoenixWind",           "フェニックスの羽ばたき", 3.5f, true,   0,    5, 1.5f},
};
// clang-format on

} // namespace

constexpr PerKind<std::string_view> Names = Pick{Rows, &Row::key};
constexpr PerKind<std::string_view> LocNames = Pick{Rows, &Row::name};
// Keeps the -1 entries as they are; a reader has to sort them out before comparing distances.
constexpr PerKind<float> HitRange = Pick{Rows, &Row::range};
constexpr PerKind<bool> NeedRightMove = Pick{Rows, &Row::rightMove};
// Ranges from 0 to 60, the latter for `Meteor`.
constexpr PerKind<int> Costs = Pick{Rows, &Row::cost};
// Fractions occur, as in 1.8 for `DaiKaitengiri`, so storing these as integers would lose part of
// the wait.
constexpr PerKind<float> CoolTimes = Pick{Rows, &Row::coolTime};
constexpr PerKind<float> CastTimes = Pick{Rows, &Row::castTime};
// Multipliers named in the texts, such as 1.4 for `Guard` and 2 for `Aegis`, are typed by hand and
// do not follow a change to the effect.
constexpr PerKind<std::string_view> Details = Pick{Rows, &Row::detail};

} // namespace Master::Skill
