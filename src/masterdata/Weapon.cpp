/*
 * Keeps the fixed properties of every weapon in a table written weapon by weapon and serves them
 * property by property. `Pick` splits `Rows` at compile time into one column per field, each read
 * with the weapon's `Type` as index, so the same index means the same weapon in all of them. Two
 * tables are written by hand beside it: `Orders` lists the types grouped by category, and
 * `CategoryNames` holds the texts that `GetCategoryName` returns.
 */
#include "masterdata/Weapon.hpp"

#include "masterdata/Table.hpp"

namespace Master::Weapon {
namespace {

using enum Type;
using Cat = Category;

struct Row {
    // Fixes the row's place: rows follow the numbering of `Type`, not the category. That is why
    // `CharmRod` and `GuilotineSword` close the table, while `Orders` puts them among the other
    // staffs and swords. A new weapon needs a place in both, and `Pick` checks only this one; a
    // type listed twice in `Orders` would compile.
    Type kind;
    std::string_view key;
    std::string_view name;
    // Its number also picks the text in `CategoryNames`, which is filled by position, so a
    // reordered `Category` needs those six texts reordered too.
    Category category;
    // Bows have 4 or 5 here, the hand weapons from 0.43 up to the 1.34 of `Halbert`.
    float reach;
    float freeze;
    // Never shorter than `freeze` in these rows: `IronAxe` has 2.6 against 0.5.
    float delay;
    // An `int` in a braced row refuses a fraction such as 3.5 as a narrowing conversion.
    int damage;
    // Whole numbers such as 90 may fill this `float`, since a constant that converts exactly does
    // not count as narrowing.
    float hit;
    std::int64_t price;
    // May be left out because it is the last field; `Keris` then gets an empty view. Figures in
    // the text, such as the 50% of `PoisonDagger`, are prose only: no field of the row holds them,
    // so they have to be kept in step with the game's rules by hand.
    std::string_view detail;
};

// clang-format off
constexpr Row Rows[]{
  // kind            key               name                category      reach freeze  delay dmg hit price
    {Skill,          "Skill",          "スキル",           Cat::Skill,      0,     0,     0,  0,  0,    0},
    {Dagger,         "Dagger",         "ダガー",           Cat::Dagger, 0.43f,  0.2f,  0.7f,  3, 90,   10,
     "刀身は短いがすばやい攻撃が可能"},
    {Baselard,       "Baselard",       "バゼラード",       Cat::Dagger, 0.47f,  0.1f,  0.5f,  3, 95,   32,
     "刀身はとても短いが高い攻撃速度と命中率を誇る"},
    {Keris,          "Keris",          "クリス",           Cat::Dagger, 0.62f,  0.2f,  0.7f,  5, 90,   48},
    {PoisonDagger,   "PoisonDagger",   "ポイズンダガー",   Cat::Dagger, 0.43f,  0.1f,  0.5f,  6, 85,  150,
     "攻撃時、50%の確率で相手を毒状態にする"},
    {MithrilRapier,  "MithrilRapier",  "ミスリルレイピア", Cat::Dagger, 0.77f,  0.2f,  0.7f, 12, 90,  160},
    {BloodSucker,    "BloodSucker",    "吸血剣",           Cat::Dagger, 0.56f,  0.2f,  0.7f,  8, 90,   80},
    {AssassinDagger, "AssassinDagger", "アサシンダガー",   Cat::Dagger,  0.5f,  0.1f,  0.6f, 20, 90,  276},
    {Longsword,      "Longsword",      "ロングソード",     Cat::Sword,  0.56f, 0.35f,  1.2f,  6, 80,   16,
     "戦士に定番の扱いやすい剣"},
    {Scimitar,       "Scimitar",       "シミター",         Cat::Sword,  0.65f,  0.3f,  1.2f, 10, 80,   32},
    {Katana,         "Katana",         "カタナ",           Cat::Sword,  0.75f,  0.3f,  1.1f,  8, 80,   44},
    {BastardSword,   "BastardSword",   "バスターソード",   Cat::Sword,  0.78f, 0.35f,  1.3f, 14, 80,   60},
    {Claymore,       "Claymore",       "クレイモア",       Cat::Sword,  0.84f, 0.32f,  1.2f, 18, 80,   96},
    {Flamberge,      "Flamberge",      "フランベルジュ",   Cat::Sword,  0.74f,  0.3f,  1.2f, 24, 80,  116},
    {Raikiri,        "Raikiri",        "雷切",             Cat::Sword,  0.72f,  0.3f,  1.1f, 33, 80,  140,
     "攻撃時、20%の確率でチェインライトニングが発動する"},
    {BloodSword,     "BloodSword",     "ブラッドソード",   Cat::Sword,  0.81f,  0.3f,  1.2f, 38, 80,  176},
    {LightSword,     "LightSword",     "光の剣",           Cat::Sword,  0.84f,  0.2f,  1.1f, 46, 90,  236},
    {DestroySword,   "DestroySword",   "破壊の大剣",       Cat::Sword,      1, 0.38f,  1.4f, 58, 80,  320},
    {Excalibur,      "Excalibur",      "エクスカリバー",   Cat::Sword,      1,  0.3f,  1.2f, 72, 80,  410},
    {IronAxe,        "IronAxe",        "鉄の斧",           Cat::Axe,    0.62f,  0.5f,  2.6f, 12, 76,   35,
     "広範囲に高い威力で攻撃する"},
    {BattleAxe,      "BattleAxe",      "バトルアクス",     Cat::Axe,    0.66f,  0.5f,  2.6f, 17, 76,   50},
    {Halbert,        "Halbert",        "ハルバード",       Cat::Axe,    1.34f,  0.8f,     3, 28, 76,   92},
    {EarthAxe,       "EarthAxe",       "大地の斧",         Cat::Axe,    0.78f,  0.4f,  2.3f, 31, 82,  264},
    {MinotaurusAxe,  "MinotaurusAxe",  "ミノタウロスの斧", Cat::Axe,    0.88f,  0.6f,  2.8f, 35, 76,  356},
    {CrossAxe,       "CrossAxe",       "十字の戦斧",       Cat::Axe,    0.81f,  0.5f,  2.6f, 24, 80,  160},
    {OgreAxe,        "OgreAxe",        "オーガアクス",     Cat::Axe,    1.07f,  0.5f,  2.8f, 63, 76,  440},
    {ThorAxe,        "ThorAxe",        "雷神の斧",         Cat::Axe,    1.09f,  0.5f,  3.2f, 80, 76,  664},
    {WoodRod,        "WoodRod",        "木の杖",           Cat::Staff,  0.54f,  0.3f,     2,  2, 90,   10,
     "木製の杖、魔法効果は薄い"},
    {MagicWand,      "MagicWand",      "マジックワンド",   Cat::Staff,  0.54f,  0.3f,     2,  5, 90,   20,
     "魔力を込められた石が使われている"},
    {SlimeRod,       "SlimeRod",       "スラムロッド",     Cat::Staff,  0.54f,  0.3f,     2,  6, 90,  480,
     "先端がスライムのような質感でできている。どの職業でも扱うことができ、スキル「ヒール」が使えるようになる"},
    {BraveRod,       "BraveRod",       "勇気の杖",         Cat::Staff,   0.6f,  0.3f,     2, 10, 90,   75},
    {WizardRod,      "WizardRod",      "魔道士の杖",       Cat::Staff,  0.65f,  0.3f,     2, 16, 90,  116},
    {HolyRod,        "HolyRod",        "ホーリーロッド",   Cat::Staff,   0.6f,  0.2f,  1.9f, 22, 90,  150},
    {SageRod,        "SageRod",        "賢者の杖",         Cat::Staff,  0.62f,  0.3f,     2, 40, 90,  192},
    {Asclepius,      "Asclepius",      "アスクレピオス",   Cat::Staff,  0.72f,  0.3f,     2, 35, 90,  270},
    {DemonicWand,    "DemonicWand",    "降魔の杖",         Cat::Staff,  0.94f,  0.3f,  2.2f, 46, 86,  416},
    {WoodenBow,      "WoodenBow",      "木の弓",           Cat::Bow,        4,  0.3f,     1,  3, 80,   12, "木製の弓"},
    {LongBow,        "LongBow",        "ロングボウ",       Cat::Bow,        5,  0.3f,     1,  4, 75,   20,
     "ロングボウ"},
    {BattleBow,      "BattleBow",      "戦弓",             Cat::Bow,        4,  0.3f,  0.9f,  8, 80,   44},
    {ElvenBow,       "ElvenBow",       "エルフの弓",       Cat::Bow,        4,  0.2f, 0.85f, 14, 80,  112},
    {HeavyBow,       "HeavyBow",       "重弓",             Cat::Bow,        4,  0.3f,  1.3f, 22, 80,  154},
    {Rainbow,        "Rainbow",        "虹の弓",           Cat::Bow,        4,  0.3f,     1, 28, 80,  204},
    {Mithtral,       "Mithtral",       "ミストラル",       Cat::Bow,        4,  0.3f,     1, 39, 80,  346},
    {Artemis,        "Artemis",        "アルテミス",       Cat::Bow,        4,  0.2f,  0.9f, 47, 85,  496},
    {CharmRod,       "CharmRod",       "魅惑の杖",         Cat::Staff,   0.6f,  0.3f,     2, 27, 90,  950,
     "攻撃が命中するごとに少量のMPを吸い取る"},
    {GuilotineSword, "GuilotineSword", "ギロチンソード",   Cat::Sword,  1.12f,  0.3f,  1.3f, 44, 80,  160},
};
// clang-format on

constexpr Column<Category, std::string_view, 6> CategoryNames{{"", "短剣", "剣", "斧", "杖", "弓"}};

} // namespace

// Takes the `key`, not the name a player reads: `Dagger` gives "Dagger" here and "ダガー" in
// `LocNames`.
constexpr PerKind<std::string_view> Names = Pick{Rows, &Row::key};
constexpr PerKind<std::string_view> LocNames = Pick{Rows, &Row::name};
constexpr PerKind<Category> Categories = Pick{Rows, &Row::category};
constexpr PerKind<float> ShortRanges = Pick{Rows, &Row::reach};
constexpr PerKind<float> AttackFreezes = Pick{Rows, &Row::freeze};
constexpr PerKind<float> AttackDelays = Pick{Rows, &Row::delay};
constexpr PerKind<int> Damages = Pick{Rows, &Row::damage};
constexpr PerKind<float> HitIncs = Pick{Rows, &Row::hit};
constexpr PerKind<std::int64_t> SellPirce = Pick{Rows, &Row::price};
constexpr PerKind<std::string_view> Details = Pick{Rows, &Row::detail};
// Not picked from `Rows`: the empty braces value-initialise the `Recipe` of every type.
constexpr PerKind<Recipe> MakeRes{};

// clang-format off
constexpr List<Type, Count> Orders{{
    Skill, Dagger, Baselard, Keris, PoisonDagger, MithrilRapier, BloodSucker, AssassinDagger, Longsword, Scimitar,
    Katana, BastardSword, Claymore, Flamberge, Raikiri, GuilotineSword, BloodSword, LightSword, DestroySword, Excalibur,
    IronAxe, BattleAxe, Halbert, EarthAxe, MinotaurusAxe, CrossAxe, OgreAxe, ThorAxe, WoodRod, MagicWand, SlimeRod,
    BraveRod, WizardRod, HolyRod, CharmRod, SageRod, Asclepius, DemonicWand, WoodenBow, LongBow, BattleBow, ElvenBow,
    HeavyBow, Rainbow, Mithtral, Artemis,
}};
// clang-format on

std::string_view GetCategoryName(Type type_) {
    // Two lookups in a row: `Halbert` gives `Cat::Axe`, and that value is the index of the text.
    // The result views a string literal, so a caller may keep it for as long as it likes.
    return CategoryNames[Categories[type_]];
}

} // namespace Master::Weapon
