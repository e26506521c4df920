/*
 * Holds the figures and attacks that set the kinds of monster apart, as compile-time constants.
 * The named specials join an attack with its range, aim and pauses, and the rows combine up to two
 * of them with a body, a gait and a pace. RegisterEnemies walks the finished table to make the
 * templates, and EnemyGraph reads the gait, wind-up and specials from a row. A special stores a
 * function that makes a node, not a node, so several kinds can share one.
 */
#include "content/creatures/EnemyKinds.hpp"

#include "creatures/actions/Attacks.hpp"
#include "engine/behaviour/Nodes.hpp"
#include "masterdata/Table.hpp"

namespace Deepcall {
namespace {

namespace Act = CreatureActions;
using enum Master::Enemy::Type;
using enum EnemyKind::Gait;
using enum EnemyKind::Stature;
using enum Special::Aim;

// A plain function pointer for each attack class, made from a lambda without captures. This is
// what lets a Special be constexpr: the task itself is created when the graph is built.
template <class Attack>
constexpr BehaviourGraph (*Use)() = [] { return Behaviour::Task<Attack>(); };

// clang-format off
//                                                                    range  aim      pause
constexpr Special Sting    {Use<Act::PoisonBlow>,                      0.4f};
// The columns left out take the defaults of Special: aimed anywhere, with a pause of 4 to 8
// seconds.
constexpr Special Fang     {Use<Act::JumpPoisonAttack>,                2.5f};
// Needs no lining up, so it can start from any side once the target is within 2.5.
constexpr Special Pounce   {Use<Act::JumpBlow>,                        2.5f};
// The aim is spelled out although it is the default, because the pauses come after it in the
// struct.
constexpr Special Net      {Use<Act::SpiderNet>,                       1,    Anywhere, 6, 10};
// The pause can be as short as 0, so an archer may shoot again as soon as its cool time is over.
constexpr Special Arrow    {Use<Act::ArrowShoot>,                      4,    InLine,   0, 2};
// In line, so the monster may first walk to at most 3 * 0.6 = 1.8 from its target.
constexpr Special Fire     {Use<Act::FireBall>,                        3,    InLine,   2, 5};
constexpr Special Ice      {Use<Act::IceBite>,                         3.5f, InLine};
// Not in line, so beyond 2.5 it fails without a step, and the monster closes in for its blow
// instead.
constexpr Special Bolt     {Use<Act::ChanLightning>,                   2.5f};
constexpr Special Slash    {Use<Act::GroundSlash>,                     2.5f, InLine};
// Lining up aims for 0.5 * 0.6 = 0.3, the same gap as for an ordinary blow.
constexpr Special Cleave   {Use<Act::Haganzan>,                        0.5f, InLine};
constexpr Special Crack    {Use<Act::GroundCrack>,                     0.5f, InLine};
constexpr Special Rocks    {Use<Act::FallRock>,                        2.5f};
constexpr Special Bombs    {Use<Act::PeirugiBom>,                      1,    Anywhere, 6, 10};
// The shortest range here. Lining up aims for 0.2 * 0.6 = 0.12, closer than the gap of 0.3 for a
// blow.
constexpr Special Scythe   {Use<Act::GrimReaperScythe>,                0.2f, InLine};
// Stands second in its row, so it gets its turn when the scythe is still pausing or could not be
// brought into place.
constexpr Special Whirl    {Use<Act::GrimReaperScytheRound>,           1};
// Also limited by the number of monsters already summoned. A row that uses it must fill the
// summons column, or the kind defaults to the enumerator of value 0.
constexpr Special Call     {Use<Act::Summon>,                          6,    Summons,  6, 10};
// Attacks that are member functions of Enemy go through one adapter, which takes the function as
// its template argument.
constexpr Special Spew     {Use<Act::EnemyAttack<&Enemy::ExecBlobAttack>>,      1,    Anywhere, 0, 2};
// Its one user is rooted and cannot approach, so the reach of 0.6 is all it has; that is a little
// more than the 0.4 of a blow.
constexpr Special Snap     {Use<Act::EnemyAttack<&Enemy::ExecDeathTrapAttack>>, 0.6f, Anywhere, 1, 3};
constexpr Special Miasma   {Use<Act::EnemyAttack<&Enemy::ExecGhastAttack>>,     1};
constexpr Special Gale     {Use<Act::EnemyAttack<&Enemy::ExecPhoenixWind>>,     3,    InLine};

// The values are positional, so a column can be left out only if all after it are too: a row that
// names a summons writes its poison level even when that is the default 1. A third special would
// not compile, as the array has two slots, and their order is the order in which they are tried. A
// side width is larger than the width of the box wherever it is not 0. Rooted kinds have a speed
// of 0. The wind-up is set for Slime, Rat and Bigpudy and is 0 for the rest, which strike without
// hesitating.
constexpr EnemyKind Rows[]{
  // kind             stature  box             side  gait    speed cool  wind  specials         poison  summons
    {Slime,           Small, {0.7f,  0.6f},    0,    Walks,  1,    1.6f, 0.8f},
    {Rat,             Small, {0.6f,  0.6f},    1.1f, Walks,  2,    1.3f, 0.3f},
    {Bigpudy,         Great, {1.5f,  1.4f},    0,    Walks,  1,    2,    0.8f, {Call},          1,      Slime},
    {HellSlime,       Great, {1.5f,  1.2f},    0,    Walks,  1.3f, 1.8f, 0},
    {Zombie,          Small, {0.6f,  0.9f},    0,    Walks,  1,    2,    0},
    {Skeleton,        Small, {0.6f,  0.9f},    0,    Walks,  1.5f, 1.6f, 0},
    {Golem,           Small, {0.9f,  1},       0,    Stomps, 1,    2.4f, 0},
    {SkeletonSoldier, Great, {1,     1.5f},    0,    Walks,  1.6f, 1.6f, 0,    {Slash}},
    {BrokenGolem,     Great, {1.4f,  1.8f},    0,    Quakes, 1,    2.4f, 0,    {Crack}},
    {PoisonSlime,     Small, {0.7f,  0.7f},    0,    Walks,  1.1f, 1.6f, 0,    {Sting},         1},
    {HellHound,       Small, {0.6f,  0.8f},    1.3f, Walks,  2.4f, 1.4f, 0,    {Pounce}},
    {Orc,             Small, {0.7f,  1},       0,    Walks,  1.5f, 1.8f, 0},
    {OrcWarrior,      Small, {0.7f,  1},       0,    Walks,  1.6f, 1.8f, 0},
    {OrcZombie,       Great, {1.2f,  1.7f},    0,    Stomps, 1.1f, 2,    0},
    {OrcArcher,       Small, {0.7f,  1},       0,    Walks,  1.6f, 1.8f, 0,    {Arrow}},
    {OrcLord,         Great, {1.2f,  1.45f},   0,    Walks,  1.6f, 1.8f, 0,    {Cleave}},
    {MotherOrc,       Great, {1.5f,  1.7f},    0,    Stomps, 1.2f, 2,    0,    {Call},          1,      Orc},
    {Blob,            Small, {0.9f,  0.7f},    0,    Walks,  1,    2,    0,    {Spew}},
    {Spider,          Small, {0.9f,  0.7f},    0,    Walks,  2,    1.5f, 0,    {Net}},
    {Gorm,            Small, {0.7f,  0.7f},    1.3f, Walks,  1.2f, 1.6f, 0},
    {PetitDemon,      Great, {0.9f,  1.3f},    0,    Walks,  1.8f, 1.6f, 0,    {Fire}},
    {Peirugi,         Great, {1,     1.5f},    0,    Walks,  1.9f, 1.6f, 0,    {Bombs}},
    {SkeletonKnight,  Small, {0.7f,  1},       0,    Walks,  1.6f, 1.6f, 0},
    {SkeletonMage,    Small, {0.7f,  1},       0,    Walks,  1.3f, 1.8f, 0,    {Fire}},
    {DreadSpider,     Great, {1.4f,  1.4f},    1.9f, Walks,  2,    1.6f, 0,    {Fang, Net},     2},
    {CurseSpider,     Great, {1.6f,  1.6f},    2.2f, Walks,  2,    1.6f, 0,    {Fang, Net},     3},
    {Snail,           Small, {0.8f,  0.9f},    0,    Walks,  1,    2,    0},
    {Hornet,          Small, {0.6f,  1},       0,    Walks,  2.5f, 1.3f, 0,    {Sting},         2},
    {DeathTrap,       Small, {0.8f,  0.9f},    0,    Rooted, 0,    1.8f, 0,    {Snap}},
    {Lynx,            Great, {0.9f,  1.3f},    1.9f, Walks,  2.5f, 1.3f, 0,    {Pounce}},
    {AcidFang,        Great, {1,     1.5f},    2.1f, Walks,  2.5f, 1.3f, 0,    {Fang},          4},
    {Wraith,          Small, {0.6f,  1.1f},    0,    Walks,  1.6f, 1.6f, 0},
    {Ghast,           Small, {0.8f,  1.1f},    0,    Walks,  1.5f, 1.8f, 0,    {Miasma}},
    {Gargoyle,        Great, {1.1f,  1.6f},    0,    Walks,  2,    1.6f, 0},
    {GrimReaper,      Great, {1.1f,  1.8f},    0,    Walks,  1.7f, 1.8f, 0,    {Scythe, Whirl}},
    {DeathFrog,       Small, {0.8f,  0.7f},    0,    Hops,   1.8f, 1.6f, 0,    {Pounce}},
    {DarkWitch,       Small, {0.7f,  1.1f},    0,    Walks,  1.4f, 1.8f, 0,    {Bolt}},
    {Cyclops,         Great, {1.4f,  2.1f},    0,    Quakes, 1.2f, 2.2f, 0,    {Crack}},
    {Titan,           Great, {1.7f,  2.5f},    0,    Quakes, 1.2f, 2.2f, 0,    {Rocks}},
    {Poltergeist,     Small, {0.7f,  1.2f},    0,    Walks,  1.8f, 1.5f, 0},
    {Kerberos,        Small, {0.9f,  1.1f},    1.7f, Walks,  2.4f, 1.4f, 0,    {Pounce}},
    {BlackKnight,     Small, {0.7f,  1.1f},    0,    Walks,  1.6f, 1.7f, 0,    {Cleave}},
    {FreshWall,       Great, {3.6f,  2.3f},    0,    Rooted, 0,    2,    0,    {Rocks, Call},   1,      Poltergeist},
    {SandReaper,      Small, {0.9f,  1},       0,    Walks,  1.7f, 1.6f, 0},
    {Troll,           Small, {0.9f,  1.3f},    0,    Stomps, 1.3f, 2,    0},
    {Kentauros,       Great, {1,     1.8f},    1.7f, Walks,  2.4f, 1.6f, 0,    {Arrow}},
    {Minotauros,      Great, {1.5f,  1.8f},    0,    Quakes, 1.7f, 1.9f, 0,    {Cleave}},
    {RubyGolem,       Small, {0.9f,  1.2f},    0,    Stomps, 1,    2.2f, 0},
    {Demon,           Small, {0.8f,  1.2f},    0,    Walks,  1.9f, 1.6f, 0,    {Fire}},
    {ArcDemon,        Great, {1.4f,  2.1f},    0,    Walks,  1.9f, 1.7f, 0,    {Bolt}},
    {Saccubus,        Great, {0.9f,  1.5f},    0,    Walks,  2.1f, 1.4f, 0,    {Bolt}},
    {LavaSlime,       Small, {0.9f,  0.9f},    0,    Walks,  1.2f, 1.6f, 0},
    {LavaLizard,      Small, {0.7f,  0.9f},    1.6f, Walks,  1.9f, 1.5f, 0,    {Fire}},
    {Efreet,          Great, {1.3f,  2.2f},    0,    Walks,  1.8f, 1.7f, 0,    {Fire}},
    {Phoenix,         Great, {1.4f,  2.1f},    0,    Walks,  2.2f, 1.6f, 0,    {Gale}},
    {Guilotine,       Small, {0.8f,  1.2f},    0,    Walks,  1.7f, 1.8f, 0},
    {Undine,          Small, {0.7f,  1},       0,    Walks,  1.6f, 1.7f, 0,    {Ice}},
    {FrostBear,       Great, {1.3f,  1.7f},    2.2f, Stomps, 1.8f, 1.8f, 0,    {Ice}},
    {Sasquatch,       Great, {1.5f,  2.1f},    0,    Quakes, 1.6f, 1.9f, 0,    {Ice}},
    {SapphireGolem,   Small, {0.9f,  1.3f},    0,    Stomps, 1,    2.2f, 0},
};
// clang-format on

} // namespace

// The identity keeps the whole row, not a single member of it. The extern declaration in the
// header is what gives this constant external linkage; a constexpr variable at namespace scope
// would otherwise be private to this source file, and the users of the table would not link.
constexpr Master::Enemy::PerKind<EnemyKind> EnemyKinds = Master::Pick{Rows, std::identity{}};

} // namespace Deepcall
