/*
 * Fills the quest board's list with 18 fixed offers, each pairing a resource and a count to hand
 * in with a reward. Every offer has weight 100. The least floors do not rise steadily (21 is
 * followed by 16), so a search by floor has to go through the whole list. The size is part of the
 * list's type and must match the header when an offer is added.
 */
#include "masterdata/Quest.hpp"

#include "masterdata/Resource.hpp"

namespace Master::Quest {
namespace {

using enum Resource::Type;

// `Offer` stores targets and reward models as plain ints, so `Stringy` becomes 4 and `Iron` 3.
// Gold and gem rewards carry model 0, which is also the value of `Oil`, so the model has a meaning
// only beside `RewardType::Resource`.
constexpr int model(Resource::Type type) {
    return static_cast<int>(type);
}

} // namespace

// clang-format off
constexpr List<Offer, 18> Details{{
  // floor weight type           target              count reward                model        amount
    {   1,   100, Type::Correct, model(Stringy),       50, RewardType::Gold,     0,             300},
    {   1,   100, Type::Correct, model(Stringy),       50, RewardType::Gold,     0,             300},
    {   1,   100, Type::Correct, model(RatTail),       10, RewardType::Gem,      0,               5},
    {  11,   100, Type::Correct, model(DurableBone),   10, RewardType::Gold,     0,             500},
    {  16,   100, Type::Correct, model(SoftEye),        5, RewardType::Gem,      0,              10},
    {  21,   100, Type::Correct, model(Circuit),        1, RewardType::Gem,      0,              10},
    {  16,   100, Type::Correct, model(Fur),           10, RewardType::Gold,     0,            1000},
    {  16,   100, Type::Correct, model(BeastMeat),     10, RewardType::Gold,     0,             600},
    {  16,   100, Type::Correct, model(OrcFang),       10, RewardType::Gold,     0,            1000},
    {  26,   100, Type::Correct, model(Yarn),          10, RewardType::Gold,     0,            1200},
    {  31,   100, Type::Correct, model(ThinLeather),   10, RewardType::Gold,     0,             800},
    {  48,   100, Type::Correct, model(BlackIron),     10, RewardType::Resource, model(Iron),    60},
    {  31,   100, Type::Correct, model(Wheat),         10, RewardType::Gold,     0,             800},
    {  31,   100, Type::Correct, model(Carrot),        10, RewardType::Gold,     0,             800},
    {  41,   100, Type::Correct, model(Cabbage),       10, RewardType::Gold,     0,             800},
    {  41,   100, Type::Correct, model(Lettuce),       10, RewardType::Gold,     0,             800},
    {  46,   100, Type::Correct, model(Tomato),        10, RewardType::Gold,     0,             800},
    {  46,   100, Type::Correct, model(Potato),        10, RewardType::Gold,     0,             800},
}};
// clang-format on

} // namespace Master::Quest
