/*
 * Ties each real portrait to its sprite name and offers the pairs in two shapes. `Order` keeps
 * them packed in row order for listing, while `Names` spreads them out by enum value for lookup.
 * Both are computed from `Rows` at compile time, so they are ready before any run-time
 * initialisation. `LoadSprite` goes through `Names` to fetch the image from the atlas.
 */
#include "masterdata/Avatar.hpp"

#include "core/sprites/AtlasLoader.hpp"

#include <algorithm>

namespace Master::Avatar {
namespace {

using enum Type;

// Holds only what differs between portraits. Spare slots get no row, which is what leaves their
// names empty.
struct Row {
    Type kind;
    std::string_view key;
};

// clang-format off
constexpr Row Rows[]{
  // kind                  key
    {HeroFighter,          "HeroFighter"},
    {HeroWitch,            "HeroWitch"},
    {HeroHealer,           "HeroHealer"},
    {HeroArcher,           "HeroArcher"},
    {NpcShopkeeper,        "NpcShopkeeper"},
    {NpcCarpenter,         "NpcCarpenter"},
    {NpcBuyer,             "NpcBuyer"},
    {NpcBartender,         "NpcBartender"},
    {NpcAlchemist,         "NpcAlchemist"},
    {NpcBlacksmith,        "NpcBlacksmith"},
    {NpcPriest,            "NpcPriest"},
    {NpcOldfighter,        "NpcOldfighter"},
    {NpcVerusitu,          "NpcVerusitu"},
    {EnemySlime,           "EnemySlime"},
    {EnemyRat,             "EnemyRat"},
    {EnemyBigpudy,         "EnemyBigpudy"},
    {EnemyHellSlime,       "EnemyHellSlime"},
    {EnemyZombie,          "EnemyZombie"},
    {EnemySkeleton,        "EnemySkeleton"},
    {EnemyGolem,           "EnemyGolem"},
    {EnemySkeletonSoldier, "EnemySkeletonSoldier"},
    {EnemyBrokenGolem,     "EnemyBrokenGolem"},
    {EnemyPoisonSlime,     "EnemyPoisonSlime"},
    {EnemyHellhound,       "EnemyHellhound"},
    {EnemyOrc,             "EnemyOrc"},
    {EnemyOrcWarrior,      "EnemyOrcWarrior"},
    {EnemyOrcZombie,       "EnemyOrcZombie"},
    {EnemyOrcArcher,       "EnemyOrcArcher"},
    {EnemyOrcLord,         "EnemyOrcLord"},
    {EnemyMotherOrc,       "EnemyMotherOrc"},
    {EnemyBlob,            "EnemyBlob"},
    {EnemySpider,          "EnemySpider"},
    {EnemyGorm,            "EnemyGorm"},
    {EnemyPetitDemon,      "EnemyPetitDemon"},
    {EnemyPeirugi,         "EnemyPeirugi"},
    {EnemySkeletonKnight,  "EnemySkeletonKnight"},
    {EnemySkeletonMage,    "EnemySkeletonMage"},
    {EnemyDreadSpider,     "EnemyDreadSpider"},
    {EnemyCurseSpider,     "EnemyCurseSpider"},
    {EnemySnail,           "EnemySnail"},
    {EnemyHornet,          "EnemyHornet"},
    {EnemyDeathTrap,       "EnemyDeathTrap"},
    {EnemyLynx,            "EnemyLynx"},
    {EnemyAcidFang,        "EnemyAcidFang"},
    {EnemyWraith,          "EnemyWraith"},
    {EnemyGhast,           "EnemyGhast"},
    {EnemyGargoyle,        "EnemyGargoyle"},
    {EnemyGrimReaper,      "EnemyGrimReaper"},
    {EnemyDeathFrog,       "EnemyDeathFrog"},
    {EnemyDarkWitch,       "EnemyDarkWitch"},
    {EnemyCyclops,         "EnemyCyclops"},
    {EnemyTitan,           "EnemyTitan"},
    {EnemyPoltergeist,     "EnemyPoltergeist"},
    {EnemyKerberos,        "EnemyKerberos"},
    {EnemyBlackKnight,     "EnemyBlackKnight"},
    {EnemyFreshWall,       "EnemyFreshWall"},
    {EnemySandReaper,      "EnemySandReaper"},
    {EnemyTroll,           "EnemyTroll"},
    {EnemyKentauros,       "EnemyKentauros"},
    {EnemyMinotauros,      "EnemyMinotauros"},
    {EnemyRubyGolem,       "EnemyRubyGolem"},
    {EnemyDemon,           "EnemyDemon"},
    {EnemyArcDemon,        "EnemyArcDemon"},
    {EnemySaccubus,        "EnemySaccubus"},
    {EnemyLavaSlime,       "EnemyLavaSlime"},
    {EnemyLavaLizard,      "EnemyLavaLizard"},
    {EnemyEfreet,          "EnemyEfreet"},
    {EnemyPhoenix,         "EnemyPhoenix"},
    {EnemyGuilotine,       "EnemyGuilotine"},
    {EnemyUndine,          "EnemyUndine"},
    {EnemyFrostBear,       "EnemyFrostBear"},
    {EnemySasquatch,       "EnemySasquatch"},
    {EnemySapphireGolem,   "EnemySapphireGolem"},
};
// clang-format on

} // namespace

// Position and enum value differ: `EnemySlime` has the value 70 but stands at position 13, after 4
// heroes and 9 townspeople. The 73 is the number of rows and has to match the size declared in the
// header.
constexpr List<Type, 73> Order = [] {
    List<Type, 73> order{};
    // Writes one entry per row with no bounds check of its own, but a row too many would write
    // past the end and stop the compilation. A row too few compiles and leaves `HeroFighter`, the
    // value 0, at the end.
    std::ranges::transform(Rows, order.values, &Row::kind);
    return order;
}();

// The `extern` declaration in the header is what gives this constant external linkage; a
// namespace-scope constant without one would be private to this source.
constexpr PerKind<std::string_view> Names = [] {
    PerKind<std::string_view> names{};
    // Places each key by the row's kind, so the order of the rows does not matter here. If two
    // rows had the same kind, the later key would win.
    for (const Row& row : Rows)
        names.values[static_cast<int>(row.kind)] = row.key;
    return names;
}();

const Engine::Sprite* LoadSprite(Type type_) {
    // A spare slot passes an empty name on to the loader. The kind is used as an index, so it must
    // lie between 0 and `Count` - 1.
    return Deepcall::AtlasLoader::Get("Avatar", Names[type_]);
}

} // namespace Master::Avatar
